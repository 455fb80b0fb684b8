// digit-tally: counts each decimal digit of one line and prints the digits that occur, in order.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// This suite's choices for input outside the form of conformance/digit-tally.txt.
const Case kDigitTallyOwn[] = {
    {"no line at all", "", ""},
    {"text after a NUL is not seen", "12\0 34\n"s, "1:1\n2:1\n"},
    {"over-long line keeps its first 1099 bytes", std::string(1099, '5') + "6666\n7\n", "5:1099\n"},
};

}  // namespace

CONFORMANCE("digit-tally");
TOUR("digit-tally");

TEST(DigitTally, OwnChoices) {
    check_cases("digit-tally", kDigitTallyOwn);
    check_crlf_same("digit-tally", kDigitTallyOwn);
}

TEST(DigitTally, HostileInputs) {
    check_survives("digit-tally", hostile_inputs());
    const Case own[] = {
        {"100000 digits of every kind", std::string(10000, '0') + std::string(90000, '9') + "\n", ""},
        {"CR at the buffer edge", std::string(1099, '1') + "\r", ""},
    };
    check_survives("digit-tally", own);
}
