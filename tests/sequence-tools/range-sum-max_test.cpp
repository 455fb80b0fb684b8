// range-sum-max: the largest sum over the query stretches, as one number without a line end.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The values 1..count as input text, with the count first.
std::string one_to(int count) {
    std::string s = std::to_string(count) + "\n";
    for (int v = 1; v <= count; v++)
        s += std::to_string(v) + " ";
    return s + "\n";
}

// Outside the form of conformance/range-sum-max.txt: counts beyond the arrays or missing, stretches
// reaching outside the list, sums past the Integer range.
const Case kRangeSumMaxOwn[] = {
    {"no queries prints 0", "3\n1 2 3\n0\n", "0"},
    {"negative query count prints 0", "3\n1 2 3\n-4\n1 3\n", "0"},
    {"no query count prints 0", "3\n1 2 3\n", "0"},
    {"no input at all prints 0", "", "0"},
    {"only the whole queries read count", "3\n1 2 3\n3\n1 2\n2 3\n1", "5"},
    {"values cut short: no queries", "5\n1 2 3\n", "0"},
    {"letters for the values: no queries", "3\n1 x 3\n1\n1 3\n", "0"},
    // A sign with no digits is no count; the number after it is then read as the query count.
    {"a sign for the value count: no values", "-\n1\n2 1\n", "0"},
    {"a sign for the value count, then a query", "- 1 2 1 2", "0"},
    {"a sign for the query count: no queries", "2\n5 6\n- 1 2\n", "0"},
    {"stretch past the end sums what it shares", "3\n1 2 3\n1\n2 2000000000\n", "5"},
    {"stretch before the start sums what it shares", "3\n1 2 3\n1\n-2147483648 2\n", "3"},
    {"stretch from position 0", "3\n1 2 3\n1\n0 2\n", "3"},
    {"stretch sharing only the last position", "3\n1 2 7\n1\n3 5\n", "7"},
    {"stretch sharing only the first position", "3\n7 2 1\n1\n0 1\n", "7"},
    {"stretch beside the list sums to 0", "3\n1 2 3\n2\n5 9\n-9 0\n", "0"},
    {"smallest and largest positions", "2\n4 5\n1\n-2147483648 2147483647\n", "9"},
    {"sums past the Integer range are exact", "3\n2147483647 2147483647 2147483647\n2\n1 3\n1 2\n",
     "6442450941"},
    {"negative sums past the Integer range are exact", "3\n-2147483648 -2147483648 -2147483648\n1\n1 3\n",
     "-6442450944"},
    {"more than 10000 values are all used", one_to(20000) + "2\n1 10000\n10001 20000\n", "150005000"},
    {"more than 10000 queries are all used",
     "3\n1 2 3\n12000\n" +
         [] {
             std::string q;
             for (int k = 0; k < 11999; k++)
                 q += "1 2\n";
             return q + "1 3\n";
         }(),
     "6"},
};

// Random data sets of the defined form, from a few values to the largest (10000 values, 10000 queries).
// Values are bounded so that no stretch's sum can leave the Integer range; narrow ranges make ties and
// zero sums common, and some queries are reversed or have equal positions.
std::vector<Case> random_data_sets() {
    struct Shape {
        int n, m, value_range;
    };
    std::mt19937 gen(51);
    std::vector<Shape> shapes = {{10000, 10000, 2147483647 / 10000}, {10000, 10000, 3}};
    for (int r = 0; r < 20; r++) {
        int n = 1 + static_cast<int>(gen() % 300);
        shapes.push_back({n, 1 + static_cast<int>(gen() % 300), r % 2 == 0 ? 5 : 2147483647 / n});
    }
    std::vector<Case> inputs;
    for (std::size_t r = 0; r < shapes.size(); r++) {
        const Shape &d = shapes[r];
        std::uniform_int_distribution<int> value(-d.value_range, d.value_range);
        std::uniform_int_distribution<int> pos(1, d.n);
        std::string input = std::to_string(d.n) + "\n";
        for (int i = 0; i < d.n; i++)
            input += std::to_string(value(gen)) + " ";
        input += "\n";
        input += std::to_string(d.m) + "\n";
        for (int k = 0; k < d.m; k++) {
            // The first two sets ask for the whole list every time: the heaviest defined load.
            std::pair<int, int> p = r < 2 ? std::pair{1, d.n} : std::pair{pos(gen), pos(gen)};
            input += std::to_string(p.first) + " " + std::to_string(p.second) + "\n";
        }
        inputs.push_back({std::to_string(d.n) + " values, " + std::to_string(d.m) + " queries", input, ""});
    }
    return inputs;
}

}  // namespace

CONFORMANCE("range-sum-max");
TOUR("range-sum-max");

TEST(RangeSumMax, OwnChoices) {
    check_cases("range-sum-max", kRangeSumMaxOwn);
    check_crlf_same("range-sum-max", kRangeSumMaxOwn);
}

TEST(RangeSumMax, MatchesEntryByEntrySums) {
    check_matches_literal("range-sum-max", random_data_sets());
}

TEST(RangeSumMax, HostileInputs) {
    check_survives("range-sum-max", hostile_inputs());
    const Case own[] = {
        {"huge value count, few values", "2147483647\n1 2 3\n", ""},
        {"huge query count, few queries", "2\n1 2\n2147483647\n1 2\n", ""},
        {"extreme positions with no values", "0\n3\n-2147483648 2147483647\n2147483647 -2147483648\n0 1\n",
         ""},
        {"negative value count", "-2147483648\n2\n1 5\n", ""},
        {"query with one position", "2\n1 2\n1\n1\n", ""},
    };
    check_survives("range-sum-max", own);
}
