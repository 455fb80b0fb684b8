// idle: writes nothing, creates nothing and ends at once, whatever standard input holds.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Whatever standard input holds, the output is empty.
const Case kIdle[] = {
    {"no input, no output", "", ""},
    {"some lines", "some input\n42\n", ""},
    {"a megabyte without line ends", std::string(1 << 20, 'x'), ""},
};

}  // namespace

CONFORMANCE("idle", kIdle);
TOUR("idle", kIdle[0]);

// Every hostile input has an empty expected output, which is exactly what idle must print.
TEST(Idle, PrintsNothing) {
    check_cases("idle", hostile_inputs());
}

// Standard input is never read: a pipe that stays open must not keep the program waiting.
TEST(Idle, EndsWhileStdinStaysOpen) {
    Options o;
    o.keep_stdin_open = true;
    for (const char *input : {"", "some input\n"}) {
        SCOPED_TRACE(input);
        Outcome run = run_program("idle", input, o);
        EXPECT_FALSE(run.timed_out) << "idle waited for its input";
        EXPECT_TRUE(run.status == 0 && run.out.empty() && run.err.empty()) << describe(run);
        EXPECT_TRUE(run.files.empty()) << "idle created a file";
    }
}
