// count-formula: n squared over 2, rounded up, by one formula for odd and one for even n; no line end.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace {

// One Integer of magnitude below 65535, or 65535 itself: any correct count-formula gives these bytes.
const Case kCountFormula[] = {
    {"odd 1", "1\n", "1"},
    {"even 2", "2\n", "2"},
    {"odd 3", "3\n", "5"},
    {"even 4", "4\n", "8"},
    {"odd 5", "5\n", "13"},
    {"even 6", "6\n", "18"},
    {"odd 7", "7\n", "25"},
    {"zero", "0\n", "0"},
    {"-1 as its magnitude", "-1\n", "1"},
    {"-2 as its magnitude", "-2\n", "2"},
    {"-3 as its magnitude", "-3\n", "5"},
    {"-4 as its magnitude", "-4\n", "8"},
    {"largest within the Integer range", "65535\n", "2147418113"},
    {"largest even", "65534\n", "2147352578"},
    {"smallest even", "-65534\n", "2147352578"},
    {"smallest odd", "-65533\n", "2147287045"},
    {"number without a line end", "7", "25"},
};

// This suite's choices for input outside that form: past a magnitude of 65535 (and at -65535) the
// products leave the 32-bit range and the exact value is printed; without a number nothing is.
const Case kCountFormulaOwn[] = {
    {"text after the number is ignored", "12abc\n", "72"},
    {"-65535", "-65535\n", "2147418113"},
    {"65536", "65536\n", "2147483648"},
    {"-65536", "-65536\n", "2147483648"},
    {"largest Integer", "2147483647\n", "2305843007066210305"},
    {"smallest Integer", "-2147483648\n", "2305843009213693952"},
    {"no input: nothing", "", ""},
    {"letters: nothing", "x\n", ""},
};

// n squared over 2 rounded up, for `count` values of n drawn from lo..hi.
std::vector<Case> half_squares(unsigned seed, int count, int lo, int hi) {
    std::mt19937 gen(seed);
    std::vector<Case> cases;
    for (int t = 0; t < count; t++) {
        int n = std::uniform_int_distribution<int>(lo, hi)(gen);
        long long sq = static_cast<long long>(n) * n;
        std::string input = std::to_string(n) + "\n";
        cases.push_back({input, input, std::to_string((sq + 1) / 2)});
    }
    return cases;
}

// Whatever the parity and sign, the result is n * n / 2 rounded up.
std::string is_half_the_square_rounded_up() {
    for (const Case &c : half_squares(81, 24, -65534, 65535))
        if (std::string failure = row_failure("count-formula", c); !failure.empty())
            return failure;
    return "";
}

}  // namespace

CONFORMANCE("count-formula", kCountFormula);
CONFORMANCE_CHECK("count-formula", "n squared over 2, rounded up", is_half_the_square_rounded_up);
TOUR("count-formula", kCountFormula[0]);

TEST(CountFormula, OwnChoices) {
    check_cases("count-formula", kCountFormulaOwn);
    // Beyond the defined magnitudes the exact value is still n * n / 2 rounded up (n * n fits 64 bits).
    check_cases("count-formula", half_squares(82, 12, INT_MIN, INT_MAX));
}

TEST(CountFormula, HostileInput) {
    check_survives("count-formula", hostile_inputs());
}
