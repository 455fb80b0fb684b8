// count-formula: n squared over 2, rounded up, by one formula for odd and one for even n; no line end.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace {

// This suite's choices for input outside the form of conformance/count-formula.txt: past a magnitude of
// 65535 (and at -65535) the products leave the 32-bit range and the exact value is printed; without a
// number nothing is.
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

}  // namespace

CONFORMANCE("count-formula");
TOUR("count-formula");

TEST(CountFormula, OwnChoices) {
    check_cases("count-formula", kCountFormulaOwn);
    // Beyond the defined magnitudes the exact value is still n * n / 2 rounded up (n * n fits 64 bits).
    check_cases("count-formula", half_squares(82, 12, INT_MIN, INT_MAX));
}

TEST(CountFormula, HostileInput) {
    check_survives("count-formula", hostile_inputs());
}
