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

// Every byte from 128 to 255 once: characters that are never moves.
std::string high_bytes() {
    std::string s;
    for (int c = 128; c < 256; c++)
        s += static_cast<char>(c);
    return s;
}

// A count and at least that many characters: any correct walk-return gives these bytes.
const Case kWalkReturn[] = {
    {"the line end after the count is step 1", "4\nUDLR", "3"},
    {"no character between count and letters", "4UDLR", "4"},
    {"a space is a step", "3 UD", "3"},
    {"ends away from the start", "2\nLR", "0"},
    {"lower-case letters do not move", "5\nUuDdD", "4"},
    {"count of 0 reads nothing", "0UD", "0"},
    {"negative count reads nothing", "-3\nUD", "0"},
    {"a later return replaces an earlier one", "8\nUDRRLLxy", "7"},
    // A lower-case step at the start neither moves nor counts as a return.
    {"lower-case at the start sets nothing", "4\nUDu", "3"},
    {"a lone vertical step leaves the start", "1D", "0"},
    {"a lone horizontal step leaves the start", "1L", "0"},
    {"one step up, then back down", "2UD", "2"},
    {"two steps right, back, then away", "5RRLLU", "4"},
    {"a CR LF pair is one step", "3\r\nUD", "3"},
    {"a lone CR is a step of its own", "3\rUD", "3"},
    {"line ends inside the steps are steps", "6\nU\nD\nL", "4"},
    {"line ends only", "3\n\n\n", "0"},
    {"a CR as the last character is a step", "3\nU\r", "0"},
    {"a CR as the last character after a return", "4\nUD\r", "3"},
    {"bytes 128 to 255 are steps without a move", walk(130, "U" + high_bytes() + "D"), "130"},
    {"a byte 128 to 255 between two moves", walk(3, "R\xFFL"), "3"},
    {"long walk out and back", "200001\n" + std::string(100000, 'R') + std::string(100000, 'L'), "200001"},
};

// Input that ends before the count's characters have been read, and counts that are not numbers.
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
// least that many characters, mostly moves so that the walker often comes back.
std::vector<Case> random_walks() {
    std::mt19937 gen(5008);
    const char *const alphabets[] = {"UDLR", "UDLRUDLRudlrx \n", "UD", "LR\n", "UDLR\xC8\xFF"};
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

CONFORMANCE("walk-return", kWalkReturn);
TOUR("walk-return", kWalkReturn[0]);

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
