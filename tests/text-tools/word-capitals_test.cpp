// word-capitals: capitalises a lowercase letter at the start of the line or right after a space.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// One line of at most 99 bytes, with or without its line end: any correct word-capitals gives these bytes.
const Case kWordCapitals[] = {
    {"two words", "hello world\n", "Hello World\n"},
    {"never lowers", "hELLO wORLD\n", "HELLO WORLD\n"},
    {"only a space starts a word", "hello,world and more\n", "Hello,world And More\n"},
    {"digit first", "3 little pigs\n", "3 Little Pigs\n"},
    {"leading space", " abc\n", " Abc\n"},
    {"two spaces before a word", "a  bc\n", "A  Bc\n"},
    {"two leading spaces", "  abc\n", "  Abc\n"},
    {"letter after a tab keeps its case", "a\tb\n", "A\tb\n"},
    {"empty line", "\n", "\n"},
    {"trailing space kept", "ab \n", "Ab \n"},
    {"single letter", "z\n", "Z\n"},
    {"first character uppercase", "Abc def\n", "Abc Def\n"},
    {"first character a byte 128 to 255",
     "\xE1"
     "bc d\n",
     "\xE1"
     "bc D\n"},
    {"first character just above z, a letter after it", "{ab cd\n", "{ab Cd\n"},
    {"first character the last byte below 128", "\x7F" "a\n", "\x7F" "a\n"},
    {"byte 128 to 255 after a space", "a \xE1\n", "A \xE1\n"},
    {"neighbours of the lowercase range", "` { a\n", "` { A\n"},
    {"neighbours of the lowercase range after a space", "a `b {c\n", "A `b {c\n"},
    {"z after a space", "a zebra\n", "A Zebra\n"},
    {"last line without line end", "one two", "One Two\n"},
    {"only the first line is read", "ab\ncd\n", "Ab\n"},
    {"CR LF is one line end", "ab cd\r\n", "Ab Cd\n"},
    {"lone CR does not start a word", "a\rb\n", "A\rb\n"},
    {"99 characters processed whole", std::string(97, 'x') + " y\n", "X" + std::string(96, 'x') + " Y\n"},
};

// This suite's choices for input outside that form.
const Case kWordCapitalsOwn[] = {
    {"no line at all", "", "\n"},
    {"text after a NUL is not seen", "ab\0 cd\n"s, "Ab\n"},
    {"over-long line: a space at the cut changes nothing", std::string(98, 'x') + " ab\nnext\n",
     "X" + std::string(97, 'x') + " \n"},
};

}  // namespace

CONFORMANCE("word-capitals", kWordCapitals);
TOUR("word-capitals", kWordCapitals[0]);

TEST(WordCapitals, OwnChoices) {
    check_cases("word-capitals", kWordCapitalsOwn);
    check_crlf_same("word-capitals", kWordCapitalsOwn);
}

TEST(WordCapitals, HostileInputs) {
    check_survives("word-capitals", hostile_inputs());
    const Case own[] = {
        {"99 spaces then a letter", std::string(99, ' ') + "a\n", ""},
        {"only spaces, long", std::string(100000, ' ') + "\n", ""},
        {"CR then end of input", "a \r", ""},
    };
    check_survives("word-capitals", own);
}
