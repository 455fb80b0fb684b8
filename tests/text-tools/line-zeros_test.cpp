// line-zeros: a count n, one discarded character, then n lines; each answered with the line 0, and
// the remaining lines 0 still written when input ends early.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

std::string zeros(int n) {
    std::string s;
    for (int i = 0; i < n; i++)
        s += "0\n";
    return s;
}

std::string lines(int n, const std::string &line) {
    std::string s;
    for (int i = 0; i < n; i++)
        s += line + "\n";
    return s;
}

// This suite's choices for input outside the form of conformance/line-zeros.txt.
const Case kLineZerosOwn[] = {
    {"negative count", "-3\na\n", ""},
    {"smallest Integer count", "-2147483648\na\n", ""},
    {"count that is not a number", "x\na\n", ""},
    {"no input at all", "", ""},
    {"over-long line", "2\n" + std::string(100000, 'w') + "\nx\n", zeros(2)},
    {"line with NUL and high bytes", "2\na\0b\n\xC4\xE3\n"s, zeros(2)},
};

// Everything written must be whole lines "0"; when `capped`, the run was stopped at the cap instead.
void expect_only_zero_lines(const Outcome &run, bool capped) {
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.output_capped, capped) << describe(run);
    if (!capped) {
        EXPECT_TRUE(run.status == 0 && run.out.size() % 2 == 0) << describe(run);
    }
    for (std::size_t i = 0; i < run.out.size(); i++) {
        if (run.out[i] != (i % 2 == 0 ? '0' : '\n')) {
            ADD_FAILURE() << "byte " << i << " of the output is not part of a line 0";
            break;
        }
    }
}

}  // namespace

CONFORMANCE("line-zeros");
TOUR("line-zeros");

TEST(LineZeros, OwnChoices) {
    check_cases("line-zeros", kLineZerosOwn);
    check_crlf_same("line-zeros", kLineZerosOwn);
}

// Random counts and lines of the defined form, with input that sometimes ends early, compared with the
// literal algorithm.
TEST(LineZeros, MatchesLiteral) {
    std::mt19937 gen(3010);
    auto pick = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    std::vector<Case> inputs;
    for (int r = 0; r < 30; r++) {
        int n = pick(200);
        int given = pick(3) == 0 ? pick(n + 1) : n + pick(3);  // input ends early, or has lines to spare
        std::string input = std::to_string(n);
        int after = pick(3);
        input += after == 0 ? "\n" : after == 1 ? "\r\n" : " ";
        for (int k = 0; k < given; k++) {
            std::string line(static_cast<std::size_t>(pick(100)), ' ');
            for (char &c : line)
                do
                    c = static_cast<char>(1 + pick(255));
                while (c == '\n');
            input += line + (pick(2) == 0 ? "\n" : "\r\n");
        }
        inputs.push_back({"random input " + std::to_string(r), input, ""});
    }
    check_matches_literal("line-zeros", inputs);
}

// The largest count with no lines after it means over 4 GB of output: the run is stopped at a small
// cap, and what came out by then must all be lines 0.
TEST(LineZeros, LargestCountKeepsWriting) {
    Options capped;
    capped.max_output = 1u << 20;
    for (const std::string &input : {"2147483647\n"s, "2147483647"s, "2147483647\na\nb\n"s}) {
        SCOPED_TRACE(visible(input));
        expect_only_zero_lines(run_program("line-zeros", input, capped), true);
    }
}

TEST(LineZeros, HostileInputs) {
    // The shared set holds counts of 2147483647 too; those runs are stopped at the cap, the rest must
    // end by themselves. Either way only lines 0 are written.
    Options capped;
    capped.max_output = 1u << 20;
    std::vector<Case> inputs = hostile_inputs();
    inputs.push_back({"huge count, many empty lines", "2147483647\n" + std::string(100000, '\n'), ""});
    inputs.push_back({"count then CR at End of input", "1\r", ""});
    inputs.push_back({"count then 100000 characters without line end", "3\n" + std::string(100000, 'q'), ""});
    for (const Case &c : inputs) {
        SCOPED_TRACE(c.name);
        Outcome run = run_program("line-zeros", c.input, capped);
        expect_only_zero_lines(run, run.output_capped);
        if (run.output_capped) {
            EXPECT_EQ(c.input.rfind("2147483647", 0), 0u) << "only the largest count may run past the cap";
        }
    }
}

// Gigabytes of output from a few bytes of input: once the output is gone, the program stops and says
// so, both when it writes the lines still owed at End of input and while lines keep coming.
TEST(LineZeros, StopsWhenOutputIsClosed) {
    Options o;
    o.stdout_closed = true;
    Outcome run = run_program("line-zeros", "2147483647\n", o);
    EXPECT_TRUE(ended_by_write_error("line-zeros", run)) << describe(run);

    Options open_input = o;
    open_input.keep_stdin_open = true;  // more lines could still come: only the failed write ends the run
    open_input.timeout_s = 10.0;
    run = run_program("line-zeros", "2147483647\n" + lines(20000, "x"), open_input);
    EXPECT_TRUE(ended_by_write_error("line-zeros", run)) << describe(run);
}

// The output is gone and the input stays open with every byte given already read: the answer to the
// last line is written before the program waits for more, so it meets the failed write and stops
// instead of waiting for a line that never comes.
TEST(LineZeros, StopsWhenOutputIsClosedBeforeWaiting) {
    Options o;
    o.stdout_closed = true;
    o.keep_stdin_open = true;
    o.timeout_s = 10.0;
    for (const std::string &input : {"2147483647\nx\n"s, "2147483647\r\nx\r\ny\r\n"s}) {
        SCOPED_TRACE(visible(input));
        Outcome run = run_program("line-zeros", input, o);
        EXPECT_TRUE(ended_by_write_error("line-zeros", run)) << describe(run);
    }
}
