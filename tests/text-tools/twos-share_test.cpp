// twos-share: one "%s" token, the share of its digits that are 2 in percent, raised by half for a
// negative number and doubled for an even one; no newline.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

const std::string k51Twos(51, '2');

// This suite's choices for input outside the form of conformance/twos-share.txt. Evenness comes from the
// last digit, so values beyond the Integer range keep their parity; a token without digits has no share
// of twos (0.00%, never a division by zero); any other character counts as a digit that is not 2, and
// evenness is that of the leading number.
const Case kTwosShareOwn[] = {
    {"51 digits, even", k51Twos + "\n", "200.00%"},
    {"51 digits, odd", std::string(50, '2') + "1\n", "98.04%"},
    {"minus and 50 digits, odd", "-" + std::string(49, '2') + "3\n", "147.00%"},
    {"minus and 50 digits, even", "-" + std::string(50, '2') + "\n", "300.00%"},
    {"beyond 64 bits, even", "12345678901234567892\n", "30.00%"},
    {"just past the Integer range, odd", "2147483649\n", "10.00%"},
    {"just past the Integer range, even", "2147483648\n", "20.00%"},
    {"token longer than 51 characters is cut at 51", k51Twos + "333333333\n", "200.00%"},
    {"minus sign alone", "-\n", "0.00%"},
    {"no token at all", "", "0.00%"},
    {"only white space", "  \n\t\n", "0.00%"},
    {"trailing letter", "12a\n", "66.67%"},
    {"plus sign", "+12\n", "66.67%"},
    {"letters only", "abc\n", "0.00%"},
    {"plus sign, odd number", "+21\n", "33.33%"},
    {"odd leading number before a letter", "3a2\n", "33.33%"},
    {"minus sign, odd leading number before a letter", "-3a2\n", "50.00%"},
    {"letter first: the leading number is 0, even", "a2\n", "100.00%"},
    {"character just below 0 ends the leading number", "2/\n", "100.00%"},
    {"character just above 9 ends the leading number", "21:\n", "33.33%"},
    {"text after a NUL is not seen",
     "22\0"
     "3\n"s,
     "200.00%"},
};

}  // namespace

CONFORMANCE("twos-share");
TOUR("twos-share");

TEST(TwosShare, OwnChoices) {
    check_cases("twos-share", kTwosShareOwn);
    check_crlf_same("twos-share", kTwosShareOwn);
}

TEST(TwosShare, HostileInputs) {
    check_survives("twos-share", hostile_inputs());
    const Case own[] = {
        {"NUL first",
         "\0"
         "22\n"s,
         ""},
        {"minus then NUL",
         "-\0"
         "2\n"s,
         ""},
        {"many minus signs", std::string(100, '-') + "\n", ""},
        {"100000 white space bytes then a token", std::string(100000, ' ') + "2\n", ""},
    };
    check_survives("twos-share", own);
}
