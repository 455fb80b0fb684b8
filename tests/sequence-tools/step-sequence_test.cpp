// step-sequence: one n after another; prints term n of 1, 2, 3, 4, 6, 8, 10, 13, ... until a 0.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Outside the form of conformance/step-sequence.txt: a non-number, and n below 1 or above 9999.
const Case kStepSequenceOwn[] = {
    {"a non-number ends the run", "3\nx\n5\n", "3\n"},
    // Past 9999 the term is still exact, computed in 64 bits.
    {"n just past the array", "10000\n", "16668334\n"},
    {"n whose term passes 32 bits", "123456\n", "2540251233\n"},
    {"largest Integer n", "2147483647\n", "768614336046650710\n"},
    // A sequence has no term before the first: a negative n prints nothing and the run goes on.
    {"negative n is skipped", "-1\n5\n", "6\n"},
    {"smallest Integer n is skipped", "-2147483648\n4\n", "4\n"},
};

// Every defined n once in a random order, then random repeats, all in one run ending with a 0.
std::vector<Case> every_n(std::vector<std::string> &labels) {
    std::vector<int> ns;
    for (int n = 1; n <= 9999; n++)
        ns.push_back(n);
    std::mt19937 gen(5006);
    std::shuffle(ns.begin(), ns.end(), gen);
    std::uniform_int_distribution<int> any(1, 9999);
    for (int i = 0; i < 2000; i++)
        ns.push_back(any(gen));
    std::string input;
    for (int n : ns) {
        input += std::to_string(n) + "\n";
        labels.push_back("n = " + std::to_string(n));
    }
    return {{"every defined n", input + "0\n", ""}};
}

}  // namespace

CONFORMANCE("step-sequence");
TOUR("step-sequence");

TEST(StepSequence, OwnChoices) {
    check_cases("step-sequence", kStepSequenceOwn);
    check_crlf_same("step-sequence", kStepSequenceOwn);
}

// After the 0 nothing more is read: with stdin held open the program still ends at once.
TEST(StepSequence, LeavesInputAfterZeroUnread) {
    Options open;
    open.keep_stdin_open = true;
    open.timeout_s = 10;
    const Case rows[] = {{"0 with stdin still open", "1\n5\n10\n0\n7\n", "1\n6\n19\n"}};
    check_cases("step-sequence", rows, open);
}

TEST(StepSequence, MatchesStepwiseComputation) {
    std::vector<std::string> labels;
    check_matches_literal("step-sequence", every_n(labels), labels);
}

TEST(StepSequence, HostileInput) {
    check_survives("step-sequence", hostile_inputs());
    std::string many;
    for (int i = 0; i < 100000; i++)
        many += (i % 2 == 0 ? "2147483647 " : "-2147483648 ");
    const Case own[] = {
        {"extremes alternating, 100000 cases", many, ""},
        {"numbers past 64 bits", "99999999999999999999\n-99999999999999999999\n7\n", ""},
        {"a sign without digits", "5 - 6\n", ""},
    };
    check_survives("step-sequence", own);
}

