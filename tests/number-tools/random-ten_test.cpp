// random-ten: ten values from 1 to 100, one per line, from a generator seeded with the second.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

// No tour example: the output depends on the second the program runs in, so no expected bytes can be
// written down in advance; the checks below compute them at the moment of the run.

namespace {

// A run is repeated at most this often when it crosses a second boundary.
constexpr int kTries = 5;

// The same library generator in this process, seeded as the program seeds it.
std::string expected_for_seed(std::time_t t) {
    std::srand(static_cast<unsigned>(t));
    std::string out;
    for (int i = 0; i <= 9; i++) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%d\n", std::rand() % 100 + 1);
        out += buf;
    }
    return out;
}

// Ten lines, each a value from 1 to 100 without leading zeros, and nothing else.
std::string ten_values_from_one_to_hundred() {
    Outcome run = run_program("random-ten", "");
    if (run.status != 0 || !run.err.empty())
        return describe(run);
    std::size_t at = 0;
    int lines = 0;
    while (at < run.out.size()) {
        std::size_t end = run.out.find('\n', at);
        if (end == std::string::npos)
            return "the output does not end with a line end:\n" + visible(run.out);
        std::string line = run.out.substr(at, end - at);
        bool digits = !line.empty() && line.size() <= 3 && line[0] != '0' &&
                      line.find_first_not_of("0123456789") == std::string::npos;
        int value = digits ? std::atoi(line.c_str()) : 0;
        if (value < 1 || value > 100)
            return "line " + std::to_string(lines + 1) + " is not a value from 1 to 100:\n" +
                   visible(run.out);
        lines++;
        at = end + 1;
    }
    if (lines != 10)
        return std::to_string(lines) + " lines instead of 10:\n" + visible(run.out);
    return "";
}

// Two runs within one second (the clock read before the first and after the second agree) print the
// same series, the library generator's seeded with that second. A pair that crossed a second boundary
// is run again, a few times at most.
std::string same_second_same_series() {
    for (int t = 0; t < kTries; t++) {
        std::time_t before = std::time(nullptr);
        Outcome first = run_program("random-ten", "");
        Outcome second = run_program("random-ten", "");
        std::time_t after = std::time(nullptr);
        if (before != after)
            continue;
        if (first.status != 0 || !first.err.empty())
            return describe(first);
        std::string expected = expected_for_seed(before);
        if (first.out != expected || second.out != expected)
            return "seeded with the second " + std::to_string(before) + ", expected:\n" + visible(expected) +
                   "first run:\n" + visible(first.out) + "second run:\n" + visible(second.out);
        return "";
    }
    return "every one of " + std::to_string(kTries) +
           " tries crossed a second boundary (a very slow machine?)";
}

}  // namespace

CONFORMANCE_CHECK("random-ten", "ten values from 1 to 100", ten_values_from_one_to_hundred);
// The tour's run began in this second or the one before.
TOUR("random-ten", "ten values, seeded with the current second", [](const std::string &out) -> std::string {
    std::time_t now = std::time(nullptr);
    if (out == expected_for_seed(now) || out == expected_for_seed(now - 1))
        return "";
    return "not the library series seeded with the current second";
});
CONFORMANCE_CHECK("random-ten", "the library series seeded with the current second", same_second_same_series);

// Runs started in different seconds receive different seeds and, for these seconds, print different
// series.
TEST(RandomTen, LaterSecondNewSeries) {
    for (int t = 0; t < kTries; t++) {
        std::time_t before = std::time(nullptr);
        Outcome first = run_program("random-ten", "");
        if (std::time(nullptr) != before)
            continue;
        while (std::time(nullptr) == before)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::time_t later = std::time(nullptr);
        Outcome second = run_program("random-ten", "");
        ASSERT_TRUE(second.status == 0 && second.err.empty()) << describe(second);
        if (std::time(nullptr) != later || expected_for_seed(before) == expected_for_seed(later))
            continue;  // crossed another second, or the two seeds happen to give one series
        EXPECT_NE(first.out, second.out);
        return;
    }
    FAIL() << "every one of " << kTries << " tries crossed a second boundary (a very slow machine?)";
}

TEST(RandomTen, HostileInput) {
    check_survives("random-ten", hostile_inputs());
}
