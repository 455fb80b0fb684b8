// abs-sort: each case's values on one line, by absolute value, largest first, ties in input order.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A case of the values 1..count in ascending order, and the line they sort to.
std::string ascending_case(int count) {
    std::string s = std::to_string(count);
    for (int v = 1; v <= count; v++) {
        s += " ";
        s += std::to_string(v);
    }
    return s + "\n";
}
std::string descending_line(int count) {
    std::string s = std::to_string(count);
    for (int v = count - 1; v >= 1; v--) {
        s += " ";
        s += std::to_string(v);
    }
    return s + "\n";
}

// A case of `count` values of ten or eleven characters, alternately negative, growing in absolute
// value, and the line they sort to: the input reversed.
std::string long_case(int count) {
    std::string s = std::to_string(count);
    for (int v = 1; v <= count; v++) {
        s += " ";
        s += std::to_string(v % 2 == 0 ? 1000000000 + v : -1000000000 - v);
    }
    return s + "\n";
}
std::string long_line(int count) {
    std::string s;
    for (int v = count; v >= 1; v--) {
        s += v == count ? "" : " ";
        s += std::to_string(v % 2 == 0 ? 1000000000 + v : -1000000000 - v);
    }
    return s + "\n";
}

// Outside the form of conformance/abs-sort.txt: counts above 999, cases cut short or holding a non-number,
// and the smallest Integer, whose absolute value is not an Integer.
const Case kAbsSortOwn[] = {
    {"smallest Integer has the largest absolute value", "4\n2147483647 -2147483647 -2147483648 0\n",
     "-2147483648 2147483647 -2147483647 0\n"},
    {"smallest Integer twice keeps order", "3\n5 -2147483648 -2147483648\n", "-2147483648 -2147483648 5\n"},
    {"count above 999 sorts every value", ascending_case(1500), descending_line(1500)},
    // 6000 values of eleven or twelve bytes each make a line of about 70 KB.
    {"a line longer than 64 KB", long_case(6000), long_line(6000)},
    {"two lines longer than 64 KB", long_case(6000) + "1\n-3\n" + long_case(7000),
     long_line(6000) + "-3\n" + long_line(7000)},
    {"letters for a count end the run", "1\n4\nx\n1\n9\n", "4\n"},
    {"case cut short ends the run unprinted", "1\n4\n3\n1 2\n", "4\n"},
    {"letters inside a case end the run", "2\n1 y\n1\n5\n", ""},
    {"letters inside a later case end it, earlier lines shown", "1\n4\n2\n1 y\n", "4\n"},
};

}  // namespace

CONFORMANCE("abs-sort");
TOUR("abs-sort");

TEST(AbsSort, OwnChoices) {
    check_cases("abs-sort", kAbsSortOwn);
    check_crlf_same("abs-sort", kAbsSortOwn);
}

// Many random cases in one run, compared line by line with the literal exchange sort. Narrow value ranges
// make ties of equal and opposite values common, which is where a sort that is not stable goes wrong.
// The smallest Integer stays out: its absolute value is not an Integer.
TEST(AbsSort, MatchesExchangeSort) {
    std::mt19937 gen(52);
    const int ranges[] = {1, 3, 10, 1000, 2147483647};
    std::string input;
    std::vector<std::string> inputs;
    for (int c = 0; c < 600; c++) {
        int n = c % 50 == 49 ? -1 - static_cast<int>(gen() % 5)
                             : 1 + static_cast<int>(gen() % (c % 10 == 0 ? 999 : 40));
        int range = ranges[gen() % 5];
        std::uniform_int_distribution<int> value(-range, range);
        std::string text = std::to_string(n);
        for (int i = 0; i < n; i++) {
            text += " ";
            text += std::to_string(value(gen));
        }
        input += text + "\n";
        inputs.push_back(text);
    }
    const Case batch[] = {{"all cases in one run", input, ""}};
    check_matches_literal("abs-sort", batch, inputs);
}

// A case is sorted one of two ways, by its size (up to 32 values, or more) and, beyond 32, in one pass
// per byte its largest absolute value needs. Cases on either side of each boundary, with values that
// tie and values that differ only above the lowest byte, compared with the literal exchange sort.
TEST(AbsSort, BothWaysAndTheirBoundaries) {
    std::mt19937 gen(32);
    std::string input;
    std::vector<std::string> inputs;
    auto add = [&](int n, int largest) {
        // Values of a few absolute values that share their lower bytes, one of them the largest.
        const int shapes[] = {largest, largest & ~255, largest & 255, largest >> 8, 0, 1};
        std::string text = std::to_string(n);
        for (int i = 0; i < n; i++) {
            int v = i == n / 2 ? largest : shapes[gen() % std::size(shapes)];
            text += " ";
            text += std::to_string(gen() % 2 ? -v : v);
        }
        input += text + "\n";
        inputs.push_back(text);
    };
    for (int n : {1, 2, 31, 32, 33, 34, 100})
        for (int largest : {0, 1, 255, 256, 65535, 65536, 16777215, 16777216, 2147483647})
            add(n, largest);
    const Case batch[] = {{"cases around 32 values and around each byte of the largest value", input, ""}};
    check_matches_literal("abs-sort", batch, inputs);
}

TEST(AbsSort, HostileInputs) {
    check_survives("abs-sort", hostile_inputs());
    const Case own[] = {
        {"huge count, few values", "2147483647\n1 2 3\n", ""},
        {"many negative counts",
         [] {
             std::string s;
             for (int i = 0; i < 5000; i++)
                 s += "-2147483648\n";
             return s;
         }(),
         ""},
        {"smallest Integers only", "4 -2147483648 -2147483648 -2147483648 -2147483648\n", ""},
    };
    check_survives("abs-sort", own);
}

