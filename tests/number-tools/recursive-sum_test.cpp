// recursive-sum: the prompt without a line end, then the sum 1..n or "data error!".
#include "harness.hpp"

#include <gtest/gtest.h>

// This suite's choices for input outside the form of conformance/recursive-sum.txt: an n whose sum leaves
// the Integer range, and a missing or malformed number, are refused like a non-positive one.
const Case kRecursiveSumOwn[] = {
    {"sum past the Integer range is refused", "65536\n", "Please input n:data error!\n"},
    {"largest Integer is refused", "2147483647\n", "Please input n:data error!\n"},
    {"no number is refused", "", "Please input n:data error!\n"},
    {"letters for the number are refused", "five\n", "Please input n:data error!\n"},
};

CONFORMANCE("recursive-sum");
TOUR("recursive-sum");

TEST(RecursiveSum, OwnChoices) {
    check_cases("recursive-sum", kRecursiveSumOwn);
}

TEST(RecursiveSum, HostileInput) {
    check_survives("recursive-sum", hostile_inputs());
}
