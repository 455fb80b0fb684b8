// slogan: the sentence three times, the last without a line end; standard input is never read.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const std::string kSentence = "I'm gonna WIN!";
const std::string kSlogan = kSentence + "\n" + kSentence + "\n" + kSentence;

// Whatever standard input holds, the output is the same.
const Case kSloganCases[] = {
    {"no input", "", kSlogan},
    {"input is ignored", "I'm gonna LOSE\n42\n", kSlogan},
    {"a megabyte of input is ignored", std::string(1 << 20, 'x'), kSlogan},
};

}  // namespace

CONFORMANCE("slogan", kSloganCases);
TOUR("slogan", kSloganCases[0]);

// The bytes as printed: 44 in all, the sentence, a newline, the sentence, a newline, the sentence, and
// the last byte is the exclamation mark.
TEST(Slogan, OutputBytes) {
    Outcome run = run_program("slogan", "");
    ASSERT_EQ(run.status, 0) << describe(run);
    EXPECT_EQ(run.out.size(), 44u) << visible(run.out);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << visible(run.out);
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.back(), '!');
    EXPECT_EQ(run.out.substr(0, 15), kSentence + "\n");
    EXPECT_EQ(run.out.substr(15, 15), kSentence + "\n");
    EXPECT_EQ(run.out.substr(30), kSentence);
}

TEST(Slogan, EndsWhileStdinStaysOpen) {
    Options o;
    o.keep_stdin_open = true;
    check_cases("slogan", kSloganCases, o);
}

TEST(Slogan, HostileInput) {
    check_survives("slogan", hostile_inputs());
}
