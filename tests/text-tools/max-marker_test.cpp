// max-marker: lines until End of input, each written back with "(max)" after every occurrence of its
// largest character (signed 8-bit comparison); no newline is ever written.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// This suite's choices for input outside the form of conformance/max-marker.txt.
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

CONFORMANCE("max-marker");
TOUR("max-marker");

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

