// sum-triples: a count and a list; prints how many (pair, matching entry) combinations there are.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The count line followed by the values `from`, `from + step`, ... (`n` of them) on one line.
std::string list_input(int n, long long from, long long step) {
    std::string s = std::to_string(n) + "\n";
    for (long long i = 0; i < n; i++) {
        if (i > 0)
            s += ' ';
        s += std::to_string(from + i * step);
    }
    return s + "\n";
}

// Outside the form of conformance/sum-triples.txt: counts past the Integer-exact size, pair sums outside
// the Integer range, lists cut short and counts that are not numbers.
const Case kSumTriplesOwn[] = {
    // Past the defined range the count is exact in 64 bits: 10000 * 9999 / 2 pairs times 10000 entries.
    {"ten thousand zeros: count past 32 bits", list_input(10000, 0, 0), "499950000000"},
    {"largest accepted count, 0 to 9999", list_input(10000, 0, 1), "25000000"},
    // A sum outside the Integer range matches nothing; wrapped, 2147483647 + 1 would match the third.
    {"sum past the Integer range matches nothing", "3\n2147483647 1 -2147483648\n", "0"},
    // -2147483648 + -1 would wrap onto 2147483647; only -2147483648 + 2147483647 == -1 counts.
    {"sum below the Integer range matches nothing", "3\n-2147483648 -1 2147483647\n", "1"},
    {"extremes that sum exactly", "3\n2147483647 -2147483648 -1\n", "1"},
    // Input that ends early, or a non-number, ends the list: only the values read count.
    {"input ends early", "5\n1 2 3\n", "1"},
    {"non-number ends the list", "5\n1 2 3 x 4\n", "1"},
    {"no count at all", "", "0"},
    {"letters for the count", "abc\n", "0"},
    // A count above 10000 is refused like a block that cannot be obtained: nothing is printed.
    {"count just above the limit is refused", "10001\n1 2 3\n", ""},
    {"largest Integer count is refused", "2147483647\n1 2 3\n", ""},
};

// Random lists of the defined form. Narrow value ranges give many equal values and many matches; wide
// ones give few. Values stay within half the Integer range, so no pair's sum leaves it.
std::vector<Case> random_lists() {
    std::mt19937 gen(5005);
    const int spans[] = {1, 3, 10, 40, 1000, 1073741823};
    std::vector<Case> inputs;
    for (int round = 0; round < 48; round++) {
        int span = spans[round % 6];
        int n = std::uniform_int_distribution<int>(1, round < 40 ? 40 : 250)(gen);
        std::uniform_int_distribution<int> value(-span, span);
        std::string input = std::to_string(n) + "\n";
        for (int i = 0; i < n; i++)
            input += std::to_string(value(gen)) + " ";
        inputs.push_back({std::to_string(n) + " values within " + std::to_string(span), input, ""});
    }
    return inputs;
}

}  // namespace

CONFORMANCE("sum-triples");
TOUR("sum-triples");

TEST(SumTriples, OwnChoices) {
    check_cases("sum-triples", kSumTriplesOwn);
    check_crlf_same("sum-triples", kSumTriplesOwn);
}

TEST(SumTriples, MatchesTripleLoopOnRandomLists) {
    check_matches_literal("sum-triples", random_lists());
}

TEST(SumTriples, HostileInput) {
    check_survives("sum-triples", hostile_inputs());
    const Case own[] = {
        {"largest accepted count, nothing after it", "10000\n", ""},
        {"largest accepted count of extremes", list_input(10000, -2147483647, 429496), ""},
        {"smallest Integer count", "-2147483648\n1 2\n", ""},
        {"numbers past 64 bits in the list", "3\n99999999999999999999 1 -99999999999999999999\n", ""},
    };
    check_survives("sum-triples", own);
}
