// vowel-tally: a count n, then n lines; for each line the counts of a, e, i, o, u.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

const std::string kBanana = "a:3\ne:0\ni:0\no:0\nu:0\n";
const std::string kQueue = "a:0\ne:2\ni:0\no:0\nu:2\n";

// This suite's choices for input outside the form of conformance/vowel-tally.txt: a count that is not a
// number or negative writes nothing, and input that ends before n lines ends the run after the last full
// report and the empty line written with it.
const Case kVowelTallyOwn[] = {
    {"input ends before n lines", "3\nbanana\nQueue\n", kBanana + "\n" + kQueue + "\n"},
    {"huge count, one line", "2147483647\nbanana\n", kBanana + "\n"},
    {"count then nothing", "1", ""},
    {"count then only its line end", "1\n", ""},
    {"negative count", "-1\nbanana\n", ""},
    {"count that is not a number", "x\nbanana\n", ""},
    {"no input at all", "", ""},
    {"text after a NUL is not seen", "1\nbanana\0aaa\n"s, kBanana},
    {"over-long line keeps 99 bytes, next line read normally", "2\n" + std::string(99, 'o') + "ooooo\nue\n",
     "a:0\ne:0\ni:0\no:99\nu:0\n\na:0\ne:1\ni:0\no:0\nu:1\n"},
};

}  // namespace

CONFORMANCE("vowel-tally");
TOUR("vowel-tally");

TEST(VowelTally, OwnChoices) {
    check_cases("vowel-tally", kVowelTallyOwn);
    check_crlf_same("vowel-tally", kVowelTallyOwn);
}

// Random counts and lines of the defined form, compared with the literal algorithm: lines of 0 to 99
// bytes rich in vowels (so that counts run to two digits), with lone CRs, bytes 128 to 255, LF and CR LF
// line ends, a space or a line end after the count, and sometimes no line end after the last line.
TEST(VowelTally, MatchesLiteral) {
    std::mt19937 gen(3004);
    auto pick = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    std::vector<Case> inputs;
    std::vector<std::string> labels;  // six output lines per input line: five counts, then the empty line
    for (int k = 1; k <= 60; k++) {
        for (const char *part : {"a", "e", "i", "o", "u"})
            labels.push_back("line " + std::to_string(k) + ", count of " + part);
        labels.push_back("empty line after the report of line " + std::to_string(k));
    }
    for (int r = 0; r < 40; r++) {
        int n = r == 0 ? 0 : pick(60);
        std::string input = std::to_string(n);
        int after = pick(3);
        input += after == 0 ? "\n" : after == 1 ? "\r\n" : " ";
        for (int k = 0; k < n; k++) {
            std::string line(static_cast<std::size_t>(pick(100)), ' ');
            for (char &c : line) {
                int kind = pick(4);
                if (kind < 2)
                    c = "aeiou"[pick(5)];
                else if (kind == 2)
                    c = static_cast<char>(32 + pick(95));
                else
                    do
                        c = static_cast<char>(1 + pick(255));
                    while (c == '\n');
            }
            input += line;
            if (k + 1 < n || pick(4) != 0)
                input += pick(2) == 0 ? "\n" : "\r\n";
        }
        inputs.push_back({"random input " + std::to_string(r), input, ""});
    }
    check_matches_literal("vowel-tally", inputs, labels);
}

TEST(VowelTally, HostileInputs) {
    check_survives("vowel-tally", hostile_inputs());
    const Case own[] = {
        {"huge count, no lines", "2147483647\n", ""},
        {"huge count, many empty lines", "2147483647\n" + std::string(100000, '\n'), ""},
        {"count beyond the Integer range", "99999999999\nabc\n", ""},
        {"smallest Integer count", "-2147483648\nabc\n", ""},
        {"count then CR at end of input", "1\r", ""},
    };
    check_survives("vowel-tally", own);
}

