// range-table: the closed range in rows of five right-aligned values, then the sum line.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <string>

// This suite's choices for input outside the form of conformance/range-table.txt: a range ending at the
// largest Integer ends, a sum beyond the Integer range is printed exactly, and fewer than two numbers write
// nothing.
const Case kRangeTableOwn[] = {
    {"range ending at the largest Integer", "2147483645 2147483647\n",
     "214748364521474836462147483647\nSum = 6442450938\n"},
    {"range starting at the smallest Integer", "-2147483648 -2147483646\n",
     "-2147483648-2147483647-2147483646\nSum = -6442450941\n"},
    {"no numbers: nothing", "", ""},
    {"one number: nothing", "7\n", ""},
    {"letters for the last: nothing", "1 x\n", ""},
};

CONFORMANCE("range-table");
TOUR("range-table");

TEST(RangeTable, OwnChoices) {
    check_cases("range-table", kRangeTableOwn);
}

// A long range whose partial sums pass the Integer range (this suite's choice): every row is complete
// and the sum exact.
TEST(RangeTable, LongRangeWithLargeSum) {
    Outcome run = run_program("range-table", "1 100000\n");
    ASSERT_EQ(run.status, 0) << describe(run);
    ASSERT_TRUE(run.err.empty()) << describe(run);
    const std::string tail = "99996999979999899999100000\nSum = 5000050000\n";
    ASSERT_GE(run.out.size(), tail.size());
    EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);
    EXPECT_EQ(run.out.substr(0, 26), "    1    2    3    4    5\n");
    // 99999 values of five columns, one of six, a line end per row of five, and the sum line.
    EXPECT_EQ(run.out.size(), 99999u * 5 + 6 + 20000 + 17);
}

TEST(RangeTable, HostileInput) {
    check_survives("range-table", hostile_inputs());
}

// Gigabytes of output from a few bytes of input: once the output is gone, the program stops and says so.
TEST(RangeTable, StopsWhenOutputIsClosed) {
    Options o;
    o.stdout_closed = true;
    Outcome run = run_program("range-table", "-2147483648 2147483647\n", o);
    EXPECT_TRUE(ended_by_write_error("range-table", run)) << describe(run);
}
