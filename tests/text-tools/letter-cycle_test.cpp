// letter-cycle: deals the letters K, M, S, W of one line out in passes, uppercase, no final line end.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// This suite's choices for input outside the form of conformance/letter-cycle.txt.
const Case kLetterCycleOwn[] = {
    {"no line at all", "", ""},
    {"text after a NUL is not seen", "k\0m\n"s, "K"},
    {"over-long line keeps its first 9999 bytes", std::string(9999, 'k') + "w\nm\n", std::string(9999, 'K')},
};

}  // namespace

CONFORMANCE("letter-cycle");
TOUR("letter-cycle");

TEST(LetterCycle, OwnChoices) {
    check_cases("letter-cycle", kLetterCycleOwn);
    check_crlf_same("letter-cycle", kLetterCycleOwn);
}

TEST(LetterCycle, HostileInputs) {
    check_survives("letter-cycle", hostile_inputs());
    const Case own[] = {
        {"100000 of every letter", repeat("kmswKMSW", 12500) + "\n", ""},
        {"CR at the buffer edge", std::string(9999, 's') + "\r", ""},
    };
    check_survives("letter-cycle", own);
}
