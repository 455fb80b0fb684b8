// remainder-signs: a fixed two-line output that ignores standard input.
#include "harness.hpp"

#include <gtest/gtest.h>

// Whatever standard input holds, the output is these two lines.
const Case kRemainderSigns[] = {
    {"no input", "", "negative: -1\npositive: 4\n"},
    {"input is ignored", "-11 5\n", "negative: -1\npositive: 4\n"},
};

CONFORMANCE("remainder-signs", kRemainderSigns);
TOUR("remainder-signs", kRemainderSigns[0]);

TEST(RemainderSigns, HostileInput) {
    check_survives("remainder-signs", hostile_inputs());
}
