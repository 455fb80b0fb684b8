// walk-return: a count, then that many characters as steps; prints the last step back at (0, 0).
#include "harness.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The count followed by `steps`.
std::string walk(long long n, const std::string &steps) {
    return std::to_string(n) + steps;
}

// Outside the form of conformance/walk-return.txt: input that ends before the count's characters have been
// read, and counts that are not numbers.
const Case kWalkReturnOwn[] = {
    {"input ends before n characters", "10\nUD", "3"},
    {"input ends early after a line end", "10\nUD\n", "3"},
    {"largest Integer count, short input", "2147483647\nUD", "3"},
    {"no count at all", "", "0"},
    {"letters for the count", "UD", "0"},
    // A sign with no digits is no count, and the sign is gone: the steps after it are not read.
    {"a sign for the count", "-UD", "0"},
};

// Random walks of the defined form: the count, what follows it (nothing, a space, a line end), then at
// least that many characters, mostly moves so that the walker often comes back. The last alphabet
// adds U, D, L and R with the top bit set, bytes that move nothing.
std::vector<Case> random_walks() {
    std::mt19937 gen(5008);
    const char *const alphabets[] = {"UDLR", "UDLRUDLRudlrx \n", "UD", "LR\n", "UDLR\xC8\xFF\xD5\xC4\xCC\xD2"};
    const char *const separators[] = {"", " ", "\n", "\r\n"};
    std::vector<Case> inputs;
    for (int r = 0; r < 100; r++) {
        std::string alphabet = alphabets[r % 5];
        int n = r % 20 == 0 ? static_cast<int>(gen() % 20000) : static_cast<int>(gen() % 40);
        std::string steps = separators[gen() % 4];
        int characters = steps.empty() ? 0 : 1;  // a CR LF pair is one character
        for (int extra = static_cast<int>(gen() % 3); characters < n + extra; characters++) {
            char c = alphabet[gen() % alphabet.size()];
            steps += c == '\n' && gen() % 2 == 0 ? std::string("\r\n") : std::string(1, c);
        }
        inputs.push_back({"walk " + std::to_string(r), walk(n, steps), ""});
    }
    return inputs;
}

}  // namespace

CONFORMANCE("walk-return");
TOUR("walk-return");

TEST(WalkReturn, OwnChoices) {
    check_cases("walk-return", kWalkReturnOwn);
    check_crlf_same("walk-return", kWalkReturnOwn);
}

// A huge count with no characters after it ends at once: the walk stops at the end of input.
TEST(WalkReturn, StopsAtEndOfInput) {
    Options quick;
    quick.timeout_s = 3;
    const Case rows[] = {
        {"largest Integer count, nothing after it", "2147483647", "0"},
        {"largest Integer count, one line end", "2147483647\n", "0"},
    };
    check_cases("walk-return", rows, quick);
}

TEST(WalkReturn, MatchesStepByStepWalk) {
    check_matches_literal("walk-return", random_walks());
}

TEST(WalkReturn, HostileInput) {
    check_survives("walk-return", hostile_inputs());
    const Case own[] = {
        {"largest count, 100000 moves one way", "2147483647 " + std::string(100000, 'U'), ""},
        {"smallest Integer count", "-2147483648UDLR", ""},
    };
    check_survives("walk-return", own);
}
