// cube-digits: per pair m n, the values from m to n equal to the sum of their parts' cubes, or "no".
#include "harness.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// This suite's choices for input outside the form of conformance/cube-digits.txt: ranges to the ends of the
// Integer range end, values whose a^3 leaves that range never match, and a number without its partner ends
// the run.
const Case kCubeDigitsOwn[] = {
    {"the whole Integer range", "-2147483648 2147483647\n",
     "-1001 -1000 -407 -371 -370 -153 -1 0 1 153 370 371 407 1000 1001\n"},
    {"a range ending at the largest Integer", "1001 2147483647\n", "1001\n"},
    {"only the largest Integer", "2147483647 2147483647\n", "no\n"},
    {"only the smallest Integer", "-2147483648 -2147483648\n", "no\n"},
    {"beyond the cubes' Integer range", "129100 300000\n", "no\n"},
    {"below the cubes' Integer range", "-300000 -129100\n", "no\n"},
    {"a last number without its partner is dropped", "100 999 5\n", "153 370 371 407\n"},
    {"letters end the run", "0 1 x 100 999\n", "0 1\n"},
};

// Every value any range holds a match at.
const int kMatches[] = {-1001, -1000, -407, -371, -370, -153, -1, 0, 1, 153, 370, 371, 407, 1000, 1001};

}  // namespace

CONFORMANCE("cube-digits");
TOUR("cube-digits");

TEST(CubeDigits, OwnChoices) {
    check_cases("cube-digits", kCubeDigitsOwn);
    check_crlf_same("cube-digits", kCubeDigitsOwn);
}

// Many cases in one run against the literal loop, which tests every value of each range: the widest
// defined range, random ranges over the defined input, narrow ones around the matches, single values
// and reversed bounds.
TEST(CubeDigits, MatchesTheLiteralLoop) {
    std::mt19937 gen(1010);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    std::string input = "-129099 129099\n";
    std::vector<std::string> labels = {"-129099 129099"};
    for (int t = 0; t < 1500; t++) {
        int m, n;
        switch (t % 4) {
        case 0:
            m = pick(-129099, 129099), n = pick(-129099, 129099);
            break;
        case 1: {
            int at = kMatches[pick(0, static_cast<int>(std::size(kMatches)) - 1)];
            m = at - pick(-2, 400), n = at + pick(-2, 400);
            break;
        }
        case 2:
            m = n = pick(-1200, 1200);
            break;
        default:
            m = pick(-1200, 1200), n = m + pick(-50, 3000);
            break;
        }
        labels.push_back(std::to_string(m) + " " + std::to_string(n));
        input += labels.back() + (t % 5 == 0 ? " " : "\n");
    }
    const Case batch[] = {{"1501 cases in one run", input, ""}};
    check_matches_literal("cube-digits", batch, labels);
}

TEST(CubeDigits, HostileInput) {
    check_survives("cube-digits", hostile_inputs());
    std::string many;
    for (int t = 0; t < 100000; t++)
        many += "-2147483648 2147483647\n";
    const Case own[] = {
        {"100000 whole-range cases", many, ""},
        {"a minus sign for the upper bound", "1 -\n", ""},
        {"a numeral beyond 64 bits for the bound", "0 99999999999999999999999\n", ""},
    };
    check_survives("cube-digits", own);
}

