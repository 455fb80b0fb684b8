// case-swap: swaps the case of ASCII letters in one line and leaves every other byte alone.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// This suite's choices for input outside the form of conformance/case-swap.txt.
const Case kCaseSwapOwn[] = {
    {"no line at all", "", "\n"},
    {"text after a NUL is not seen", "ab\0cd\n"s, "AB\n"},
    {"over-long line keeps its first 99 bytes", std::string(98, 'a') + "bcd\nxy\n",
     std::string(98, 'A') + "B\n"},
};

}  // namespace

CONFORMANCE("case-swap");
TOUR("case-swap");

TEST(CaseSwap, OwnChoices) {
    check_cases("case-swap", kCaseSwapOwn);
    check_crlf_same("case-swap", kCaseSwapOwn);
}

TEST(CaseSwap, SwappingTwiceRestores) {
    const std::vector<std::string> lines = {
        "The Quick Brown Fox, 1234!",
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "m\xE9lange \xC0 la CARTE",
    };
    for (const std::string &line : lines) {
        Outcome once = run_program("case-swap", line + "\n");
        // The first run's output, line end included, is fed back unchanged, so the second run sees
        // exactly what the first one wrote.
        Outcome twice = run_program("case-swap", once.out);
        // Each line holds at least one ASCII letter, so one swap must change it; the bytes above
        // 127 in the third line are left alone by both runs.
        EXPECT_NE(once.out, line + "\n");
        EXPECT_EQ(twice.out, line + "\n");
    }
}

TEST(CaseSwap, HostileInputs) {
    check_survives("case-swap", hostile_inputs());
    // A line keeps its first 99 bytes, so the 99 'x' bytes fill it and the CR arrives just past
    // the cut, with no LF after it.
    const Case own[] = {
        {"CR at the buffer edge", std::string(99, 'x') + "\r", ""},
        {"CR then end of input", "ab\r", ""},
        {"many CRs", std::string(5000, '\r'), ""},
    };
    check_survives("case-swap", own);
}
