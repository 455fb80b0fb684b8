// digit-reverse: the prompt line, then the last three digits of the magnitude reversed.
#include "harness.hpp"

#include <gtest/gtest.h>

// This suite's choices for input outside the form of conformance/digit-reverse.txt.
const Case kDigitReverseOwn[] = {
    {"smallest Integer has a magnitude too", "-2147483648\n", "Input x:\ny=21475676\n"},
    {"no number: only the prompt", "", "Input x:\n"},
    {"letters for the number: only the prompt", "abc\n", "Input x:\n"},
};

CONFORMANCE("digit-reverse");
TOUR("digit-reverse");

TEST(DigitReverse, OwnChoices) {
    check_cases("digit-reverse", kDigitReverseOwn);
}

TEST(DigitReverse, HostileInput) {
    check_survives("digit-reverse", hostile_inputs());
}
