// even-averages: per (n, m), the averages of 2, 4, ..., 2n in groups of m, the incomplete group last.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Outside the form of conformance/even-averages.txt: m = 0 with numbers to group, group sums past the
// Integer range, and pairs cut short or not numbers.
const Case kEvenAveragesOwn[] = {
    {"m = 0 forms no group", "5 0\n", " 0\n"},
    {"group sums past the Integer range are exact", "100000 100000\n", "100001\n"},
    {"incomplete group sum past the Integer range", "100000 100001\n", " 100001\n"},
    {"largest n in one group", "2147483647 2147483647\n", "2147483648\n"},
    {"largest n, last number alone", "2147483647 2147483646\n", "2147483647 4294967294\n"},
    {"letters end the run", "3 2\nx 2\n4 2\n", "3 6\n"},
    {"lone n at the end", "3 2\n4", "3 6\n"},
};

// The largest sum of a group of a case: its last full group's or its incomplete group's, 64-bit.
long long largest_group_sum(long long n, long long m) {
    long long c = n / m, r = n % m;
    long long full = c > 0 ? m * (2 * (c - 1) * m + m + 1) : 0;
    return std::max(full, r * (2 * c * m + r + 1));
}

// Random pairs of the defined form: n and m small or negative, or large with every group sum within
// the Integer range.
std::vector<Case> random_pairs(std::vector<std::string> &labels) {
    std::mt19937 gen(54);
    std::string input;
    for (int c = 0; c < 3000; c++) {
        int n, m;
        if (c % 100 == 0) {
            do {
                n = static_cast<int>(gen() % 200000);
                m = 1 + static_cast<int>(gen() % 50000);
            } while (largest_group_sum(n, m) > 2147483647);
        } else {
            n = static_cast<int>(gen() % 130) - 10;
            m = static_cast<int>(gen() % 70) - 5;
            if (m == 0)
                m = 1;
        }
        input += std::to_string(n) + " " + std::to_string(m) + "\n";
        labels.push_back(std::to_string(n) + " " + std::to_string(m));
    }
    return {{"all cases in one run", input, ""}};
}

}  // namespace

CONFORMANCE("even-averages");
TOUR("even-averages");

TEST(EvenAverages, OwnChoices) {
    check_cases("even-averages", kEvenAveragesOwn);
    check_crlf_same("even-averages", kEvenAveragesOwn);
}

// Many random pairs in one run, compared line by line with the literal group-by-group sums.
TEST(EvenAverages, MatchesGroupSums) {
    std::vector<std::string> labels;
    std::vector<Case> batch = random_pairs(labels);
    check_matches_literal("even-averages", batch, labels);
}

TEST(EvenAverages, HostileInputs) {
    check_survives("even-averages", hostile_inputs());
    const Case own[] = {
        {"largest n with m = 0", "2147483647 0\n", ""},
        {"largest n with negative m", "2147483647 -2147483648\n", ""},
        {"smallest n with m = -1", "-2147483648 -1\n", ""},
        {"largest n in two groups", "2147483647 1073741824\n", ""},
    };
    check_survives("even-averages", own);
}

// Gigabytes of output from a few bytes of input, or one short line after another: once the output is
// gone, the program stops and says so.
TEST(EvenAverages, StopsWhenOutputIsClosed) {
    Options o;
    o.stdout_closed = true;
    std::string short_lines;
    for (int i = 0; i < 20000; i++)
        short_lines += "3 2\n";
    const std::string inputs[] = {"2147483647 1\n", short_lines};
    for (const std::string &input : inputs) {
        Outcome run = run_program("even-averages", input, o);
        EXPECT_TRUE(ended_by_write_error("even-averages", run))
            << describe(run) << "\ninput of " << input.size() << " bytes";
    }
}

