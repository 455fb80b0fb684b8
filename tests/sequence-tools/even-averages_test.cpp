// even-averages: per (n, m), the averages of 2, 4, ..., 2n in groups of m, the incomplete group last.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// The line for n numbers in groups of one: 2 4 ... 2n.
std::string evens_line(int n) {
    std::string s;
    for (int i = 1; i <= n; i++) {
        s += i == 1 ? "" : " ";
        s += std::to_string(2 * i);
    }
    return s + "\n";
}

// Pairs whose group sums stay within the Integer range, m = 0 only with n <= 0: any correct even-averages
// gives these bytes.
const Case kEvenAverages[] = {
    {"full group and incomplete group", "3 2\n", "3 6\n"},
    {"two full groups", "4 2\n", "3 7\n"},
    {"two full groups and a remainder of two", "10 4\n", "5 13 19\n"},
    {"groups of one", "6 1\n", "2 4 6 8 10 12\n"},
    {"only an incomplete group starts with a space", "2 3\n", " 3\n"},
    {"no numbers: empty line", "0 5\n", "\n"},
    {"each line starts without a space", "3 2\n4 2\n", "3 6\n3 7\n"},
    {"a line with only the incomplete group, then a full one", "1 2\n2 2\n", " 2\n3\n"},
    {"negative n", "-3 2\n", " 0\n"},
    {"negative m", "5 -1\n", " 0\n"},
    {"one group of all", "5 5\n", "6\n"},
    {"group larger than n", "1 100\n", " 2\n"},
    {"no line end at the end", "4 3", "4 8\n"},
    {"m = 0 and n = 0: empty line", "0 0\n", "\n"},
    {"negative n and m = 0", "-1 0\n", " 0\n"},
    {"smallest n and m", "-2147483648 -2147483648\n", " 0\n"},
    // 2 + 4 + ... + 92680 = 2147441940, the largest group sum of groups of one size starting at 2.
    {"largest group sum within the Integer range", "46340 46340\n", "46341\n"},
    {"largest incomplete group sum within the Integer range", "46340 46341\n", " 46341\n"},
    {"no input at all", "", ""},
    {"a million groups of one", "1000000 1\n", evens_line(1000000)},
};

// m = 0 with numbers to group, group sums past the Integer range, and pairs cut short or not numbers.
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

CONFORMANCE("even-averages", kEvenAverages);
TOUR("even-averages", kEvenAverages[0]);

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

// At a terminal each pair's line shows as soon as the pair is typed, not at the end of input.
TEST(EvenAverages, AnswersAtTerminal) {
    const Typed steps[] = {
        {"3 2\n", "3 6\n"},
        {"10 4\n", "5 13 19\n"},
        {"0 5\n", "\n"},
    };
    check_answers_at_terminal("even-averages", steps);
}
