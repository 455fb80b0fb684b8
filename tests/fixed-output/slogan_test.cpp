// slogan: the sentence three times, the last without a line end; standard input is never read.
#include "harness.hpp"

#include <gtest/gtest.h>

CONFORMANCE("slogan");
TOUR("slogan");

TEST(Slogan, EndsWhileStdinStaysOpen) {
    Options o;
    o.keep_stdin_open = true;
    check_cases("slogan", conformance_cases("slogan"), o);
}

TEST(Slogan, HostileInput) {
    check_survives("slogan", hostile_inputs());
}
