// prime-list: the primes from 3 to 1000, each followed by one space, no line end.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

CONFORMANCE("prime-list");
TOUR("prime-list");

// The program against the counting algorithm, which tries every divisor of every candidate (run on the
// conformance rows, this also holds the list in conformance/prime-list.txt to that algorithm).
TEST(PrimeList, MatchesTheCountingAlgorithm) {
    check_matches_literal("prime-list", conformance_cases("prime-list"));
}

TEST(PrimeList, KnownShape) {
    Outcome run = run_program("prime-list", "");
    ASSERT_EQ(run.status, 0) << describe(run);
    ASSERT_GE(run.out.size(), 6u);
    EXPECT_EQ(run.out.substr(0, 6), "3 5 7 ");              // 2 is never a candidate
    EXPECT_EQ(run.out.substr(run.out.size() - 4), "997 ");  // 1000 is tested and left out
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), ' '), 167);
    EXPECT_EQ(run.out.size(), 641u);
}

TEST(PrimeList, HostileInput) {
    check_survives("prime-list", hostile_inputs());
}
