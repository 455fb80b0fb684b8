// vowel-tally: a count n, then n lines; for each line the counts of a, e, i, o, u.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

const std::string kZeros = "a:0\ne:0\ni:0\no:0\nu:0\n";
const std::string kBanana = "a:3\ne:0\ni:0\no:0\nu:0\n";
const std::string kQueue = "a:0\ne:2\ni:0\no:0\nu:2\n";

// The report for counts of a, e, i, o and u.
std::string report(int a, int e, int i, int o, int u) {
    return "a:" + std::to_string(a) + "\ne:" + std::to_string(e) + "\ni:" + std::to_string(i) +
           "\no:" + std::to_string(o) + "\nu:" + std::to_string(u) + "\n";
}

// A line holding the vowels a, e, i, o, u the given number of times each, in runs.
std::string vowels(int a, int e, int i, int o, int u) {
    return std::string(a, 'a') + std::string(e, 'e') + std::string(i, 'i') + std::string(o, 'o') +
           std::string(u, 'u');
}

// A count of 0 or more, one character, then that many lines of at most 99 bytes: any correct
// vowel-tally gives these bytes.
const Case kVowelTally[] = {
    {"two lines", "2\nbanana\nQueue\n", kBanana + "\n" + kQueue},
    {"count of 0 writes nothing", "0\nbanana\n", ""},
    {"count of 1: no empty line", "1\nbanana\n", kBanana},
    {"uppercase vowels are not counted", "1\nAEIOU\n", kZeros},
    {"empty line", "1\n\n", kZeros},
    {"every vowel", "1\naeiouuoiea xyz\n", "a:2\ne:2\ni:2\no:2\nu:2\n"},
    {"a space after the count is the discarded character", "2 \nbanana\n", kZeros + "\n" + kBanana},
    {"count and text on one line", "1 hello\n", "a:0\ne:1\ni:0\no:1\nu:0\n"},
    {"lone CR after the count is the discarded character", "1\rae\n", report(1, 1, 0, 0, 0)},
    {"CR LF after the count is one character", "2\r\nbanana\r\nQueue\r\n", kBanana + "\n" + kQueue},
    {"last line without line end", "2\nbanana\nQueue", kBanana + "\n" + kQueue},
    {"lines after the n-th are ignored", "1\nbanana\nQueue\n", kBanana},
    {"lone CR is an ordinary character", "1\na\ra\n", "a:2\ne:0\ni:0\no:0\nu:0\n"},
    {"bytes 128 to 255 are not vowels", "1\n\xE1\xE5\xE9\xEF\xF5\n", kZeros},
    {"99 characters counted whole", "1\n" + std::string(99, 'o') + "\n", "a:0\ne:0\ni:0\no:99\nu:0\n"},
    // Counts of one and two digits side by side, 9 and 10 to 19 among them.
    {"counts 9 to 13 on one line", "1\n" + vowels(9, 10, 11, 12, 13) + "\n", report(9, 10, 11, 12, 13)},
    {"counts 14 to 18 on one line", "1\n" + vowels(14, 15, 16, 17, 18) + "\n", report(14, 15, 16, 17, 18)},
    {"two-digit counts between one-digit ones", "3\n" + vowels(19, 1, 20, 0, 9) + "\n" +
                                                    vowels(0, 19, 8, 21, 10) + "\n" + vowels(10, 9, 0, 1, 29) + "\n",
     report(19, 1, 20, 0, 9) + "\n" + report(0, 19, 8, 21, 10) + "\n" + report(10, 9, 0, 1, 29)},
    {"counts 90 and 99", "2\n" + vowels(0, 0, 90, 9, 0) + "\n" + vowels(0, 0, 0, 0, 99) + "\n",
     report(0, 0, 90, 9, 0) + "\n" + report(0, 0, 0, 0, 99)},
};

// This suite's choices for input outside that form: a count that is not a number or negative writes
// nothing, and input that ends before n lines ends the run after the last full report.
const Case kVowelTallyOwn[] = {
    {"input ends before n lines", "3\nbanana\nQueue\n", kBanana + "\n" + kQueue},
    {"huge count, one line", "2147483647\nbanana\n", kBanana},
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

CONFORMANCE("vowel-tally", kVowelTally);
TOUR("vowel-tally", kVowelTally[0]);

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

// Typed line by line, each report is on the screen before the next line is typed, the empty line
// between two reports with the second of them.
TEST(VowelTally, AnswersAtTerminal) {
    const Typed steps[] = {
        {"3\n", ""},
        {"banana\n", kBanana},
        {"Queue\n", "\n" + kQueue},
        {"hello\n", "\na:0\ne:1\ni:0\no:1\nu:0\n"},
    };
    check_answers_at_terminal("vowel-tally", steps);
}
