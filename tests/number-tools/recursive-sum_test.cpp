// recursive-sum: the prompt without a line end, then the sum 1..n or "data error!".
#include "harness.hpp"

#include <gtest/gtest.h>

// One Integer of at most 65535 (any non-positive one is refused): any correct recursive-sum gives these.
const Case kRecursiveSum[] = {
    {"small sum", "5\n", "Please input n:sum=15\n"},
    {"base case alone", "1\n", "Please input n:sum=1\n"},
    {"one step above the base", "2\n", "Please input n:sum=3\n"},
    {"ten", "10\n", "Please input n:sum=55\n"},
    {"zero is refused", "0\n", "Please input n:data error!\n"},
    {"minus one is refused", "-1\n", "Please input n:data error!\n"},
    {"negative is refused", "-7\n", "Please input n:data error!\n"},
    {"smallest Integer is refused", "-2147483648\n", "Please input n:data error!\n"},
    // 65535 nested calls, in every build; the sum is the largest within the Integer range.
    {"deepest recursion", "65535\n", "Please input n:sum=2147450880\n"},
    {"number without a line end", "5", "Please input n:sum=15\n"},
};

// This suite's choices for input outside that form: an n whose sum leaves the Integer range, and a
// missing or malformed number, are refused like a non-positive one.
const Case kRecursiveSumOwn[] = {
    {"sum past the Integer range is refused", "65536\n", "Please input n:data error!\n"},
    {"largest Integer is refused", "2147483647\n", "Please input n:data error!\n"},
    {"no number is refused", "", "Please input n:data error!\n"},
    {"letters for the number are refused", "five\n", "Please input n:data error!\n"},
};

CONFORMANCE("recursive-sum", kRecursiveSum);
TOUR("recursive-sum", kRecursiveSum[0]);

TEST(RecursiveSum, OwnChoices) {
    check_cases("recursive-sum", kRecursiveSumOwn);
}

TEST(RecursiveSum, HostileInput) {
    check_survives("recursive-sum", hostile_inputs());
}

// At a terminal the prompt, which has no line end, shows before the number is typed.
TEST(RecursiveSum, AnswersAtTerminal) {
    const Typed steps[] = {
        {"", "Please input n:"},
        {"5\n", "sum=15\n"},
    };
    check_answers_at_terminal("recursive-sum", steps);
}
