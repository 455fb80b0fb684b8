// odd-one-out: four independent tests, each printing its letter; no line end ever.
#include "harness.hpp"

#include <gtest/gtest.h>

// This suite's choice for fewer than four numbers, outside the form of conformance/odd-one-out.txt:
// nothing is written.
const Case kOddOneOutOwn[] = {
    {"fewer than four numbers: nothing", "1 1 1\n", ""},
    {"letters in place of D: nothing", "1 1 1 x\n", ""},
    {"no input: nothing", "", ""},
};

CONFORMANCE("odd-one-out");
TOUR("odd-one-out");

TEST(OddOneOut, OwnChoices) {
    check_cases("odd-one-out", kOddOneOutOwn);
}

TEST(OddOneOut, HostileInput) {
    check_survives("odd-one-out", hostile_inputs());
}
