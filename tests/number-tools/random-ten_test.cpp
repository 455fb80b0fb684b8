// random-ten: ten values from 1 to 100, one per line, from a generator seeded with the second.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

// The rows of conformance/random-ten.txt state properties of the output (ten values from 1 to 100; the C
// library's series seeded with the current second), which the harness checks on runs made at that
// moment. The tour shows its first row: one run's output, judged by that property.
CONFORMANCE("random-ten");
TOUR("random-ten");

namespace {

// A run is repeated at most this often when it crosses a second boundary.
constexpr int kTries = 5;

}  // namespace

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
        if (std::time(nullptr) != later || c_rand_series(before) == c_rand_series(later))
            continue;  // crossed another second, or the two seeds happen to give one series
        EXPECT_NE(first.out, second.out);
        return;
    }
    FAIL() << "every one of " << kTries << " tries crossed a second boundary (a very slow machine?)";
}

TEST(RandomTen, HostileInput) {
    check_survives("random-ten", hostile_inputs());
}
