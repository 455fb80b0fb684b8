// root-series: per pair n m, the sum of the first m terms n, n^(1/2), n^(1/4), ... with two decimals.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// This suite's choices for input outside the form of conformance/root-series.txt: a number without its
// partner, or a token that is not a number, ends the run.
const Case kRootSeriesOwn[] = {
    {"a last number without its partner is dropped", "16 3 7\n", "22.00\n"},
    {"letters end the run", "16 1 x 16 3\n", "16.00\n"},
    {"a pair split across lines, then a lone number", "16\n3\n\n2", "22.00\n"},
};

}  // namespace

CONFORMANCE("root-series");
TOUR("root-series");

TEST(RootSeries, OwnChoices) {
    check_cases("root-series", kRootSeriesOwn);
    check_crlf_same("root-series", kRootSeriesOwn);
}

// The program's printed sums against the literal loop's (every term from its own pow calls, added one
// after the other), all cases in one run. Every kind of n (0, 1, small, large, negative for one term),
// m up to four million, term counts around the exponent's underflow at i = 1075 (after which every
// term is 1.0), runs of ones that cross powers of two from sums the series really reaches, and n whose
// sum crosses a large power of two while the ones are added.
TEST(RootSeries, MatchesTheLiteralLoop) {
    std::mt19937 gen(4012);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    auto any_n = [&] {
        switch (pick(0, 4)) {
        case 0:
            return pick(0, 1);
        case 1:
            return pick(2, 100);
        case 2:
            return pick(101, 1000000);
        default:
            return pick(1000000, INT_MAX);
        }
    };
    std::vector<std::pair<int, int>> cases;
    for (int t = 0; t < 200; t++)
        cases.push_back({any_n(), pick(-3, 3000)});
    for (int t = 0; t < 20; t++)
        cases.push_back({pick(INT_MIN, -1), pick(-3, 1)});
    for (int t = 0; t < 40; t++)
        cases.push_back({any_n(), pick(1070, 1080)});
    for (int t = 0; t < 30; t++)
        cases.push_back({any_n(), pick(3000, 100000)});
    for (int t = 0; t < 20; t++) {
        int k = pick(17, 31);
        long long top = 1LL << k;
        cases.push_back({static_cast<int>(top - pick(1, 100000)), pick(100000, 250000)});
    }
    for (int n : {0, 2, 3, 7, 81, 1000, 65535, 1000003, 2147483647})
        for (int r : {1, 2, 3, 1000, pick(0, 5000), pick(0, 300000)})
            cases.push_back({n, 1075 + r});
    for (int n : {0, 2, 2147483647})
        cases.push_back({n, 1075 + 4000000});
    for (int t = 0; t < 4; t++)
        cases.push_back({t < 2 ? pick(2, 1000) : pick(1000000, INT_MAX - 4000000), pick(1000000, 3000000)});
    // n just below 2^31: the sum passes 2^31 and the spacing of its doubles doubles.
    cases.push_back({INT_MAX - 50000, 1000000});

    std::string input;
    std::vector<std::string> labels;
    for (auto [n, m] : cases) {
        labels.push_back(std::to_string(n) + " " + std::to_string(m));
        input += labels.back() + "\n";
    }
    const Case batch[] = {{std::to_string(cases.size()) + " cases in one run", input, ""}};
    check_matches_literal("root-series", batch, labels);
}

// Negative n with two or more terms (outside the defined input): from the second term the sum is NaN,
// and it stays that NaN however many ones follow; it prints as the C library prints that NaN.
TEST(RootSeries, NegativeValueStaysNotANumber) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2lf\n", -5.0 + std::pow(-5.0, 0.5));
    const std::string nan_line = buf;
    const Case cases[] = {
        {"two terms", "-5 2\n", nan_line},
        {"5000 terms", "-5 5000\n", nan_line},
        {"largest m", "-5 2147483647\n", nan_line},
        {"smallest n, three terms", "-2147483648 3\n", nan_line},
        {"smallest n, largest m", "-2147483648 2147483647\n", nan_line},
    };
    check_cases("root-series", cases);
}

TEST(RootSeries, HostileInput) {
    check_survives("root-series", hostile_inputs());
    std::string many;
    for (int t = 0; t < 3000; t++)
        many += t % 2 ? "2147483647 2147483647\n" : "-2147483648 2147483647\n";
    const Case own[] = {
        {"3000 cases of the largest m", many, ""},
        {"a minus sign for m", "16 -\n", ""},
        {"a numeral beyond 64 bits for m", "2 99999999999999999999999\n", ""},
    };
    check_survives("root-series", own);
}


// What the program's series_sum relies on to stop at the first term that is 1.0, checked on this C
// library's pow: for n >= 2 the first i where pow(n, 2^-i) is 1.0 lies between 53 and 58, and every
// later term is 1.0 as well; 2^-i taken as ldexp(1.0, -i) is the double pow(2.0, -i) gives. Every i up
// to 1100 for n spread over the whole range and every i up to 64 for every n up to 2^16; from i = 50
// to 64 for every n up to 2^20, the 2^20 largest n and the n around each power of two: below i = 50 a
// term of n >= 2 lies more than 5 units in the last place above 1.0 (2^(2^-49) - 1 > 2^-49.6), which a
// pow wrong by less than one unit never rounds to 1.0.
TEST(RootSeries, TermsStayOneFromTheFirstOne) {
    std::vector<double> a;
    for (int i = 0; i <= 1100; i++) {
        a.push_back(std::pow(2.0, -i));
        ASSERT_EQ(a.back(), std::ldexp(1.0, -i)) << "i = " << i;
    }
    int failures = 0;
    // The terms of n from i = first_i to last_i: none is 1.0 before i = 53, and from the first that is
    // (at i = 58 at the latest) every one is.
    auto check = [&](long long n, int first_i, int last_i) {
        int first_one = -1;
        for (int i = first_i; i <= last_i && failures < 10; i++) {
            bool one = std::pow(static_cast<double>(n), a[i]) == 1.0;
            if (one && first_one < 0)
                first_one = i;
            if (!one && first_one >= 0) {
                ADD_FAILURE() << "n = " << n << ": the term of i = " << i << " is not 1.0, that of i = "
                              << first_one << " is";
                failures++;
            }
        }
        if (first_one < 53 || first_one > 58) {
            ADD_FAILURE() << "n = " << n << ": the first term that is 1.0 has i = " << first_one;
            failures++;
        }
    };
    std::mt19937 gen(4013);
    for (int t = 0; t < 2000; t++)
        check(std::uniform_int_distribution<int>(2, INT_MAX)(gen), 0, 1100);
    for (long long n : {2LL, 3LL, 1LL << 20, INT_MAX - 1LL, INT_MAX + 0LL})
        check(n, 0, 1100);
    for (long long n = 2; n <= 1 << 16; n++)
        check(n, 0, 64);
    for (long long n = 2; n <= 1 << 20 && failures < 10; n++)
        check(n, 50, 64);
    for (long long n = INT_MAX - (1 << 20) + 1; n <= INT_MAX && failures < 10; n++)
        check(n, 50, 64);
    for (int k = 21; k <= 30; k++)
        for (long long n = (1LL << k) - 1000; n <= (1LL << k) + 1000; n++)
            check(n, 50, 64);
}
