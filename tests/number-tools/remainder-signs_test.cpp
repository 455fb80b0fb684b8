// remainder-signs: a fixed two-line output that ignores standard input.
#include "harness.hpp"

#include <gtest/gtest.h>

CONFORMANCE("remainder-signs");
TOUR("remainder-signs");

TEST(RemainderSigns, HostileInput) {
    check_survives("remainder-signs", hostile_inputs());
}
