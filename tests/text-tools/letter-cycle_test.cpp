// letter-cycle: deals the letters K, M, S, W of one line out in passes, uppercase, no final line end.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// One line of at most 9999 bytes, with or without its line end: any correct letter-cycle gives these bytes.
const Case kLetterCycle[] = {
    {"mixed line", "sWamKmissWk\n", "KMSWKMSWS"},
    {"one of each", "KMSW\n", "KMSW"},
    {"order of the line does not matter", "wsmk\n", "KMSW"},
    {"unequal counts", "KKK w\n", "KWKK"},
    {"one letter left for the last passes", "Mississippi\n", "MSSSS"},
    {"none of the letters", "Hello\n", ""},
    {"both cases counted together", "kKmMsSwW\n", "KMSWKMSW"},
    {"passes skip used-up letters", "sskkkm\n", "KMSKSK"},
    {"empty line", "\n", ""},
    {"neighbours of the letters", "JLjlRTrtVXvx\n", ""},
    {"bytes 128 to 255 are not letters", "\xCB\xCD\xD3\xD7\xEB\xED\xF3\xF7\n", ""},
    {"last line without line end", "wk", "KW"},
    {"only the first line is read", "k\nm\n", "K"},
    {"CR LF is one line end", "sk\r\n", "KS"},
    {"lone CR is an ordinary character", "k\rm\n", "KM"},
    {"CR just before End of input is an ordinary character", "w\r", "W"},
    {"9999 letters, long output", std::string(9000, 'm') + std::string(999, 'S') + "\n",
     repeat("MS", 999) + std::string(8001, 'M')},
};

// This suite's choices for input outside that form.
const Case kLetterCycleOwn[] = {
    {"no line at all", "", ""},
    {"text after a NUL is not seen", "k\0m\n"s, "K"},
    {"over-long line keeps its first 9999 bytes", std::string(9999, 'k') + "w\nm\n", std::string(9999, 'K')},
};

}  // namespace

CONFORMANCE("letter-cycle", kLetterCycle);
TOUR("letter-cycle", kLetterCycle[0]);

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
