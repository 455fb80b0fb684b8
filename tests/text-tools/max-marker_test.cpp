// max-marker: lines until End of input, each written back with "(max)" after every occurrence of its
// largest character (signed 8-bit comparison); no newline is ever written.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Lines of at most 99 bytes until End of input: any correct max-marker gives these bytes.
const Case kMaxMarker[] = {
    {"largest in the middle", "abcdefgfedcba\n", "abcdefg(max)fedcba"},
    {"all equal", "xxxxx\n", "x(max)x(max)x(max)x(max)x(max)"},
    {"abc, then zz", "abc\nzz\n", "abc(max)z(max)z(max)"},
    {"zz, then abc", "zz\nabc\n", "z(max)z(max)abc(max)"},
    {"Hello World", "Hello World\n", "Hello Wor(max)ld"},
    {"a b", "a b\n", "a b(max)"},
    {"largest is the first character", "zabz\n", "z(max)abz(max)"},
    {"only the largest is marked", "ayyby\n", "ay(max)y(max)by(max)"},
    {"empty line leaves no trace", "ab\n\ncd\n", "ab(max)cd(max)"},
    {"only empty lines", "\n\n\n", ""},
    {"no input at all", "", ""},
    {"last line without line end", "ab\nba", "ab(max)b(max)a"},
    {"last line of one byte without line end", "ab\nc", "ab(max)c(max)"},
    {"only line one byte without line end", "q", "q(max)"},
    {"space is the largest below 33", " \x01 \n", " (max)\x01 (max)"},
    {"space beats bytes 128 to 255", "\xFF \xC0\n", "\xFF (max)\xC0"},
    // Bytes 128 to 255 rank below ASCII; among themselves 128 is the smallest and 255 the largest.
    {"ASCII beats the bytes of GBK text",
     "a\xC4\xE3"
     "b\xBA\xC3\n",
     "a\xC4\xE3"
     "b(max)\xBA\xC3"},
    {"127 beats 128", "\x80\x7F\x80\n", "\x80\x7F(max)\x80"},
    {"only bytes 128 to 255", "\x80\xFF\xC4\xFF\n", "\x80\xFF(max)\xC4\xFF(max)"},
    {"128 alone", "\x80\n", "\x80(max)"},
    {"CR LF is one line end", "ab\r\ncd\r\n", "ab(max)cd(max)"},
    {"lone CR is a character", "\r\x01\n", "\r(max)\x01"},
    {"CR just before End of input is a character", "\x01\r", "\x01\r(max)"},
    {"99 characters handled whole", std::string(98, 'a') + "b\n", std::string(98, 'a') + "b(max)"},
};

// This suite's choices for input outside that form.
const Case kMaxMarkerOwn[] = {
    {"text after a NUL is not seen", "ab\0zz\ncd\n"s, "ab(max)cd(max)"},
    {"over-long line keeps its first 99 bytes, the next line is read normally",
     std::string(99, 'a') + "zzz\nb\n",
     [] {
         std::string s;
         for (int i = 0; i < 99; i++)
             s += "a(max)";
         return s + "b(max)";
     }()},
};

}  // namespace

CONFORMANCE("max-marker", kMaxMarker);
TOUR("max-marker", kMaxMarker[0]);

TEST(MaxMarker, OwnChoices) {
    check_cases("max-marker", kMaxMarkerOwn);
    check_crlf_same("max-marker", kMaxMarkerOwn);
}

// Many random lines of the defined form in one run, compared with the literal algorithm: each line is
// marked on its own. Lines of 0 to 99 bytes over every byte but NUL and LF, some of ASCII only, some of
// bytes 128 to 255 only; LF and CR LF line ends, and the last line sometimes without one.
TEST(MaxMarker, MatchesLiteral) {
    std::mt19937 gen(3008);
    std::vector<Case> inputs;
    for (int batch = 0; batch < 3; batch++) {
        std::string input;
        for (int r = 0; r < 1000; r++) {
            std::string line(gen() % 100, ' ');
            for (char &c : line) {
                do
                    c = static_cast<char>(gen() % 256);
                while (c == '\0' || c == '\n');
            }
            if (r % 3 == 0)  // some lines of ASCII only, some of high bytes only
                for (char &c : line)
                    c = static_cast<char>(32 + static_cast<unsigned char>(c) % 95);
            else if (r % 3 == 1)
                for (char &c : line)
                    c = static_cast<char>(128 + static_cast<unsigned char>(c) % 128);
            input += line;
            if (r < 999 || batch != 2)
                input += gen() % 2 == 0 ? "\n" : "\r\n";
        }
        inputs.push_back({"1000 random lines, batch " + std::to_string(batch + 1), input, ""});
    }
    check_matches_literal("max-marker", inputs);
}

TEST(MaxMarker, HostileInputs) {
    check_survives("max-marker", hostile_inputs());
    const Case own[] = {
        {"100000 empty lines", std::string(100000, '\n'), ""},
        {"100000 CR LF pairs",
         [] {
             std::string s;
             for (int i = 0; i < 100000; i++)
                 s += "\r\n";
             return s;
         }(),
         ""},
        {"many over-long lines",
         [] {
             std::string s;
             for (int i = 0; i < 1000; i++)
                 s += std::string(500, static_cast<char>('a' + i % 26)) + "\n";
             return s;
         }(),
         ""},
    };
    check_survives("max-marker", own);
}

// Typed line by line, each marked line is on the screen before the next line is typed.
TEST(MaxMarker, AnswersAtTerminal) {
    const Typed steps[] = {
        {"abc\n", "abc(max)"},
        {"zz\n", "z(max)z(max)"},
        {"Hello World\n", "Hello Wor(max)ld"},
    };
    check_answers_at_terminal("max-marker", steps);
}
