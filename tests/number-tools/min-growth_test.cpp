// min-growth: N steps from 1, each doubling or adding K, whichever is smaller; the value after the last.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace {

// This suite's choices for input outside the form of conformance/min-growth.txt: the value is kept in 64
// bits, so results past the 32-bit range print exactly, and the largest step counts end at once. With K < 0
// the value doubles downward for good: -2^63 is the last value that fits, and every value past it prints as
// that lowest 64-bit value. A missing or malformed number writes nothing.
const Case kMinGrowthOwn[] = {
    {"largest N with K = 1", "2147483647 1\n", "2147483648\n"},
    {"largest N and K", "2147483647 2147483647\n", "4611685949707911200\n"},
    {"a long run past the 32-bit range", "50000000 40000\n", "1999999425536\n"},
    {"smallest K, three steps", "3 -2147483648\n", "-8589934590\n"},
    {"K = -1, one step before the lowest 64-bit value", "64 -1\n", "-4611686018427387904\n"},
    {"K = -1 reaches the lowest 64-bit value", "65 -1\n", "-9223372036854775808\n"},
    {"K = -2, the last value that fits", "63 -2\n", "-6917529027641081856\n"},
    {"K = -2, one step past it", "64 -2\n", "-9223372036854775808\n"},
    {"one step further is held there", "66 -1\n", "-9223372036854775808\n"},
    {"largest N, K = -1", "2147483647 -1\n", "-9223372036854775808\n"},
    {"largest N, smallest K", "2147483647 -2147483648\n", "-9223372036854775808\n"},
    {"no input: nothing", "", ""},
    {"N without K: nothing", "5\n", ""},
    {"letters for K: nothing", "5 x\n", ""},
    {"letters for N: nothing", "x 5\n", ""},
};

// Whether every step of N from 1 keeps both candidates, n + n and n + K, within the Integer range.
bool stays_in_range(int N, int K) {
    long long n = 1;
    for (int i = 1; i <= N; i++) {
        long long a = n + n, b = n + K;
        if (a < INT_MIN || a > INT_MAX || b < INT_MIN || b > INT_MAX)
            return false;
        n = a > b ? b : a;
    }
    return true;
}

}  // namespace

CONFORMANCE("min-growth");
TOUR("min-growth");

TEST(MinGrowth, OwnChoices) {
    check_cases("min-growth", kMinGrowthOwn);
}

// The shortcut (adding all remaining steps at once) against the literal step-by-step algorithm, over
// step counts from negative to a million and K from the whole 32-bit range, wherever the literal
// arithmetic stays within the Integer range.
TEST(MinGrowth, MatchesTheStepByStepAlgorithm) {
    std::mt19937 gen(4077);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    std::vector<Case> cases;
    for (int tries = 0; cases.size() < 40 && tries < 100000; tries++) {
        int N = tries % 2 == 0 ? pick(-3, 80) : pick(0, 1000000);
        int K = tries % 3 == 0   ? pick(-12, 12)
                : tries % 3 == 1 ? pick(-70000, 70000)
                                 : pick(INT_MIN, INT_MAX);
        if (!stays_in_range(N, K))
            continue;
        std::string input = std::to_string(N) + " " + std::to_string(K) + "\n";
        cases.push_back({input, input, ""});
    }
    ASSERT_EQ(cases.size(), 40u) << "too few inputs within the Integer range were drawn";
    check_matches_literal("min-growth", cases);
}

TEST(MinGrowth, HostileInput) {
    check_survives("min-growth", hostile_inputs());
}
