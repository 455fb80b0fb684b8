// word-capitals: capitalises a lowercase letter at the start of the line or right after a space.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// This suite's choices for input outside the form of conformance/word-capitals.txt.
const Case kWordCapitalsOwn[] = {
    {"no line at all", "", "\n"},
    {"text after a NUL is not seen", "ab\0 cd\n"s, "Ab\n"},
    {"over-long line: a space at the cut changes nothing", std::string(98, 'x') + " ab\nnext\n",
     std::string("X").append(97, 'x') + " \n"},
};

}  // namespace

CONFORMANCE("word-capitals");
TOUR("word-capitals");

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
