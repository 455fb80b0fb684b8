// digit-speller: one line, an optional minus sign then digits, spelled as syllables with no newline.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

const char *const kSyllable[10] = {"ling", "yi", "er", "san", "si", "wu", "liu", "qi", "ba", "jiu"};

// The words for a string of digits, joined by single spaces.
std::string spelled(const std::string &digits) {
    std::string words;
    for (char d : digits) {
        if (!words.empty())
            words += ' ';
        words += kSyllable[d - '0'];
    }
    return words;
}

const std::string k999Digits = [] {
    std::string s;
    for (int i = 0; i < 999; i++)
        s += static_cast<char>('0' + (i * 7 + 3) % 10);
    return s;
}();

// This suite's choices for input outside the form of conformance/digit-speller.txt. A character that is
// not a digit has no syllable: it is skipped, and no stray space appears.
const Case kDigitSpellerOwn[] = {
    {"no line at all", "", ""},
    {"over-long line keeps its first 999 bytes", k999Digits + "123\n45\n", spelled(k999Digits)},
    {"non-digit first", "a12\n", "yi er"},
    {"plus sign", "+5\n", "wu"},
    {"space between digits", "1 2\n", "yi er"},
    {"second minus sign", "-4-2\n", "fu si er"},
    {"trailing letters", "12xy\n", "yi er"},
    {"minus sign then only letters", "-abc\n", "fu"},
    {"only non-digits", "abc +\n", ""},
    {"lone CR is skipped like any non-digit", "4\r2\n", "si er"},
    {"bytes 128 to 255 have no syllable",
     "\xB1"
     "3\xFF\x80"
     "8\n",
     "san ba"},
    {"neighbours of the digit range", "/0:9\n", "ling jiu"},
    {"text after a NUL is not seen",
     "12\0"
     "34\n"s,
     "yi er"},
};

}  // namespace

CONFORMANCE("digit-speller");
TOUR("digit-speller");

TEST(DigitSpeller, OwnChoices) {
    check_cases("digit-speller", kDigitSpellerOwn);
    check_crlf_same("digit-speller", kDigitSpellerOwn);
}

TEST(DigitSpeller, HostileInputs) {
    check_survives("digit-speller", hostile_inputs());
    std::string high;
    for (int c = 128; c < 256; c++)
        high += static_cast<char>(c);
    const Case own[] = {
        {"minus then bytes 128 to 255", "-" + high + "\n", ""},
        {"only minus signs", std::string(5000, '-') + "\n", ""},
        {"999 bytes with no digit", std::string(999, '\xC8') + "\n", ""},
    };
    check_survives("digit-speller", own);
}
