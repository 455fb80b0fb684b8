// A read that fails is never taken for the end of the input: every program that reads standard input,
// given one whose reads fail, says so once on standard error, as "<program>: read error: <reason>",
// exits 1 and writes no answer (a prompt written before the read stays written). A non-blocking input
// whose data has not come yet is such an input too: its read fails with EAGAIN, as cat reports it.
// These are the suite's own choices, not conformance rows: another implementation may report such a
// failure otherwise.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A program that reads standard input, and what it writes before its first read: its prompt, if any.
struct Reader {
    const char *program;
    std::string before_first_read;
};

// The first prompt of score-sheet, the class size asked for (GBK).
const std::string kClassSizePrompt = "\xC7\xEB\xCA\xE4\xC8\xEB\xB0\xE0\xBC\xB6\xD7\xDC\xC8\xCB\xCA\xFD\xA3\xBA";

// Every program that reads standard input (parity-file reads int.txt instead, and its own test covers
// that file; remainder-signs, random-ten, prime-list, slogan and idle read nothing).
const Reader kReaders[] = {
    // Through stdio.
    {"score-sheet", kClassSizePrompt},
    {"record-list-head", ""},
    {"record-list-tail", ""},
    {"case-swap", ""},
    {"word-capitals", ""},
    {"digit-tally", ""},
    {"letter-cycle", ""},
    {"digit-speller", ""},
    {"twos-share", ""},
    {"digit-check", ""},
    {"digit-reverse", "Input x:\n"},
    {"temperature", ""},
    {"recursive-sum", "Please input n:"},
    {"range-table", ""},
    {"odd-one-out", ""},
    {"min-growth", ""},
    {"count-formula", ""},
    // Through the stream functions.
    {"vowel-tally", ""},
    {"max-marker", ""},
    {"line-zeros", ""},
    {"cube-digits", ""},
    {"root-series", ""},
    {"range-sum-max", ""},
    {"abs-sort", ""},
    {"matrix-peak", ""},
    {"even-averages", ""},
    {"sum-triples", ""},
    {"step-sequence", ""},
    {"remainder-fit", ""},
    {"walk-return", ""},
};

// A pipe whose read end is non-blocking, for standard input: `data` is in it, and its write end stays
// open (the rest of the input has not come yet) until the pipe goes.
class PendingPipe {
  public:
    explicit PendingPipe(const std::string &data) {
        if (pipe2(fds_, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe2 failed");
        fcntl(fds_[0], F_SETFL, fcntl(fds_[0], F_GETFL) | O_NONBLOCK);
        if (write(fds_[1], data.data(), data.size()) != static_cast<ssize_t>(data.size()))
            throw std::runtime_error("the pipe did not take the data");
    }
    ~PendingPipe() {
        close(fds_[0]);
        close(fds_[1]);
    }
    PendingPipe(const PendingPipe &) = delete;
    PendingPipe &operator=(const PendingPipe &) = delete;
    int read_end() const { return fds_[0]; }

  private:
    int fds_[2];
};

// The run ended as a failed read must end it: exactly the one line on stderr, exit status 1, and on
// stdout only what the program wrote before the read.
void expect_read_error(const char *program, const Outcome &run, const std::string &reason,
                       const std::string &before) {
    EXPECT_EQ(run.status, 1) << describe(run);
    EXPECT_EQ(visible(run.err), visible(std::string(program) + ": read error: " + reason + "\n"));
    EXPECT_EQ(visible(run.out), visible(before));
}

// A failing row names its program.
void PrintTo(const Reader &r, std::ostream *os) {
    *os << r.program;
}

class ReadError : public testing::TestWithParam<Reader> {};

TEST_P(ReadError, DirectoryAsInput) {
    Options o;
    o.stdin_fd = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(o.stdin_fd, 0);
    Outcome run = run_program(GetParam().program, "", o);
    close(o.stdin_fd);
    expect_read_error(GetParam().program, run, "Is a directory", GetParam().before_first_read);
}

TEST_P(ReadError, ClosedInput) {
    Options o;
    o.stdin_closed = true;
    Outcome run = run_program(GetParam().program, "", o);
    expect_read_error(GetParam().program, run, "Bad file descriptor", GetParam().before_first_read);
}

// A non-blocking pipe whose writer has written nothing yet: not the end of the input, a failed read.
TEST_P(ReadError, NonBlockingInputWithNoDataYet) {
    PendingPipe input("");
    Options o;
    o.stdin_fd = input.read_end();
    Outcome run = run_program(GetParam().program, "", o);
    expect_read_error(GetParam().program, run, "Resource temporarily unavailable", GetParam().before_first_read);
}

// A test's name for a row: its program's name with '_' for '-'.
template <class Row>
std::string program_of(const testing::TestParamInfo<Row> &info) {
    std::string name = info.param.program;
    for (char &c : name)
        if (c == '-')
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryReader, ReadError, testing::ValuesIn(kReaders), program_of<Reader>);

// Input that stops in the middle of a value, the rest not there yet (a non-blocking pipe): the read
// after the bytes that came fails. Nothing is answered from the cut value (temperature would take
// "10" for 10 and answer -12, score-sheet would rank a student by a cut score); the answers to the
// cases before it, and the prompts, stay written.
struct CutInput {
    const char *program;
    std::string input;
    std::string before;  // what is written before the failed read
};

// score-sheet's prompts for its worked example, all thirteen: the cut comes in the last score.
std::string score_sheet_prompts() {
    std::string all = conformance_rows("score-sheet").at(0).expected;
    return all.substr(0, all.find("\xD0\xD5\xC3\xFB\t"));  // up to the table's header
}

// A failing row names its program.
void PrintTo(const CutInput &r, std::ostream *os) {
    *os << r.program;
}

class ReadErrorMidValue : public testing::TestWithParam<CutInput> {};

TEST_P(ReadErrorMidValue, NoAnswerFromTheCutValue) {
    PendingPipe input(GetParam().input);
    Options o;
    o.stdin_fd = input.read_end();
    Outcome run = run_program(GetParam().program, "", o);
    expect_read_error(GetParam().program, run, "Resource temporarily unavailable", GetParam().before);
}

INSTANTIATE_TEST_SUITE_P(EveryReader, ReadErrorMidValue, testing::ValuesIn(std::vector<CutInput>{
    // Through stdio: each program answers once.
    {"score-sheet", "3 2 math art Li 80 90 Wang 95 85 Zhao 90 8", score_sheet_prompts()},
    {"record-list-head", "1 2.5 2 3.1", ""},
    {"record-list-tail", "1 123.456 2 99.9", ""},
    {"case-swap", "Hello, Wor", ""},
    {"word-capitals", "hello,world and mo", ""},
    {"digit-tally", "100 31", ""},
    {"letter-cycle", "sWamKmiss", ""},
    {"digit-speller", "-60", ""},
    {"twos-share", "-1", ""},
    {"digit-check", "-1", ""},
    {"digit-reverse", "12", "Input x:\n"},
    {"temperature", "10", ""},
    {"recursive-sum", "5", "Please input n:"},
    {"range-table", "1 7", ""},
    {"odd-one-out", "1 1 2 1", ""},
    {"min-growth", "5 3", ""},
    {"count-formula", "7", ""},
    // Through the stream functions: the answers to the cases before the cut stay.
    {"vowel-tally", "2\nbanana\nQue", "a:3\ne:0\ni:0\no:0\nu:0\n\n"},
    {"max-marker", "Hello World\nab", "Hello Wor(max)ld"},
    {"line-zeros", "3\nhello\n", "0\n"},
    {"cube-digits", "100 999\n100 99", "153 370 371 407\n"},
    {"root-series", "81 4\n2 ", "94.73\n"},
    {"range-sum-max", "5\n1 2 3 4 5\n3\n1 3\n2 5", ""},
    {"abs-sort", "3\n3 -4 2\n4\n0 1", "-4 3 2\n"},
    {"matrix-peak", "2 3\n1 -5 3\n5 2", ""},
    {"even-averages", "10 4\n2 3\n5", "5 13 19\n 3\n"},
    {"sum-triples", "4\n1 2 3", ""},
    {"step-sequence", "1\n5\n1", "1\n6\n"},
    {"remainder-fit", "3\n7 3 1\n7 3 2\n6 3", "No\nYes\n"},
    {"walk-return", "4\nUD", ""},
}), program_of<CutInput>);

// The end of the input stays the end: the same cut input from a pipe whose writer has gone is answered
// as ever, exit status 0.
TEST(EndOfInput, StaysTheEnd) {
    const Case kEnded[] = {
        {"temperature", "10", "Celsius = -12\n"},
        {"case-swap", "Hello, Wor", "hELLO, wOR\n"},
        {"record-list-tail", "1 123.456 2 99.9", "1,123.46\n2,99.90\n"},
    };
    for (const Case &r : kEnded) {
        SCOPED_TRACE(r.name);
        Outcome run = run_program(r.name, r.input);
        EXPECT_TRUE(run.status == 0 && run.err.empty()) << describe(run) << " " << run.err;
        EXPECT_EQ(visible(run.out), visible(r.expected));
    }
}

}  // namespace
