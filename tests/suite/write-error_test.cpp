// A write that fails is never reported as success: every program whose output cannot be written (no
// space left, a reader that has gone while SIGPIPE is ignored) says so once on stderr, as
// "<program>: write error: <reason>", and exits 1. These are the suite's own choices, not conformance
// rows: another implementation may report such a failure otherwise.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// One run of a program on input it answers with some output.
struct ProgramInput {
    const char *program;
    std::string input;
};

// Every program that writes, on input of its documented form (parity-file without int.txt, so that it
// answers "error" on standard output; its own test covers newint.txt that cannot be written).
const ProgramInput kWriters[] = {
    {"score-sheet", "3 2 math art Li 80 90 Wang 95 85 Zhao 90 80\n"},
    {"record-list-head", "1 2.5 2 3.14\n"},
    {"record-list-tail", "1 123.456 2 99.99\n"},
    {"case-swap", "Hello, World 42\n"},
    {"word-capitals", "hello,world and more\n"},
    {"digit-tally", "100 311\n"},
    {"vowel-tally", "2\nbanana\nQueue\n"},
    {"letter-cycle", "sWamKmissWk\n"},
    {"digit-speller", "-600\n"},
    {"twos-share", "-12\n"},
    {"max-marker", "Hello World\n"},
    {"line-zeros", "3\nhello\n\n123\n"},
    {"digit-check", "-18\n"},
    {"digit-reverse", "123\n"},
    {"digit-reverse", ""},  // only the prompt is written
    {"temperature", "100\n"},
    {"remainder-signs", ""},
    {"recursive-sum", "5\n"},
    {"recursive-sum", "0\n"},  // its rejection, data error!
    {"range-table", "1 7\n"},
    {"odd-one-out", "1 1 2 1\n"},
    {"min-growth", "5 3\n"},
    {"count-formula", "7\n"},
    {"random-ten", ""},
    {"cube-digits", "100 999\n"},
    {"prime-list", ""},
    {"root-series", "81 4\n"},
    {"range-sum-max", "5\n1 2 3 4 5\n3\n1 3\n2 5\n4 4\n"},
    {"abs-sort", "3\n3 -4 2\n4\n0 1 -2 -3\n"},
    {"matrix-peak", "2 3\n1 -5 3\n5 2 -1\n"},
    {"even-averages", "10 4\n2 3\n"},
    {"sum-triples", "4\n1 2 3 4\n"},
    {"step-sequence", "1\n5\n10\n0\n7\n"},
    {"remainder-fit", "3\n7 3 1\n7 3 2\n6 3 0\n"},
    {"walk-return", "4\nUDLR"},
    {"parity-file", ""},
    {"slogan", ""},
};

// Runs that write nothing, so there is no write to fail.
const ProgramInput kSilent[] = {
    {"idle", ""},
    {"count-formula", ""},  // no number: nothing to answer
    {"cube-digits", ""},    // no pair: nothing to answer
};

// Runs whose output is far longer than a pipe holds, so that writes still come after the first block.
const ProgramInput kLongWriters[] = {
    {"range-table", "1 1000000\n"},
    {"line-zeros", "1000000\n"},
    {"even-averages", "1000000 1\n"},
    {"vowel-tally", "300000\n" + repeat("a\n", 300000)},
    {"max-marker", repeat("ab\n", 300000)},
    {"cube-digits", repeat("100 999\n", 100000)},
    {"root-series", repeat("81 4\n", 200000)},
    {"abs-sort", repeat("1\n5\n", 300000)},
    {"matrix-peak", repeat("1 1\n5\n", 200000)},
    {"step-sequence", repeat("1\n", 500000)},
    {"remainder-fit", "300000\n" + repeat("7 3 1\n", 300000)},
};

}  // namespace

TEST(WriteError, FullDiskIsReportedOnce) {
    Options full;
    full.stdout_full = true;
    for (const ProgramInput &r : kWriters) {
        SCOPED_TRACE(std::string(r.program) + " on " + visible(r.input));
        Outcome run = run_program(r.program, r.input, full);
        EXPECT_TRUE(ended_by_write_error(r.program, run)) << describe(run);
    }
}

// The reason is the one the system gave: standard output a file sealed against writing, where every
// write fails with EPERM (errno 1), which is no I/O error. The program is started from a shell that
// points its standard output at the sealed file, which the test process leaves open for it.
TEST(WriteError, ReasonIsTheSystems) {
    const int sealed = memfd_create("sealed", MFD_ALLOW_SEALING);
    ASSERT_TRUE(sealed >= 0 && fcntl(sealed, F_ADD_SEALS, F_SEAL_WRITE) == 0) << "no sealed file here";
    for (const ProgramInput &r : kWriters) {
        SCOPED_TRACE(std::string(r.program) + " on " + visible(r.input));
        Options o;
        o.files["input"] = r.input;
        const std::string script =
            "exec '" + program_binary(r.program) + "' <input >&" + std::to_string(sealed) + "\n";
        Outcome run = run_executable("/bin/sh", script, o);
        EXPECT_TRUE(run.status == 1 && run.err == std::string(r.program) + ": write error: Operation not permitted\n")
            << describe(run) << "\n" << run.err;
    }
    close(sealed);
}

TEST(WriteError, NothingWrittenNothingFails) {
    Options full;
    full.stdout_full = true;
    for (const ProgramInput &r : kSilent) {
        SCOPED_TRACE(r.program);
        Outcome run = run_program(r.program, r.input, full);
        EXPECT_TRUE(run.status == 0 && run.err.empty()) << describe(run);
    }
}

// The reader takes the first block and goes away, SIGPIPE ignored: the write after it fails, and the
// program ends there with the message.
TEST(WriteError, ReaderGoneAfterFirstBlock) {
    Options o;
    o.stdout_closed = true;
    o.stdout_read_first = 1;
    for (const ProgramInput &r : kLongWriters) {
        SCOPED_TRACE(r.program);
        Outcome run = run_program(r.program, r.input, o);
        EXPECT_TRUE(ended_by_write_error(r.program, run)) << describe(run);
        EXPECT_FALSE(run.out.empty());
    }
}

// With SIGPIPE at its default, a program whose reader has gone ends by that signal, silently.
TEST(WriteError, ReaderGoneWithSigpipeKills) {
    Options o;
    o.stdout_closed = true;
    o.stdout_read_first = 1;
    o.sigpipe_default = true;
    for (const ProgramInput &r : {kLongWriters[0], kLongWriters[1]}) {  // one through stdio, one through blocks
        SCOPED_TRACE(r.program);
        Outcome run = run_program(r.program, r.input, o);
        EXPECT_TRUE(run.signal == SIGPIPE && run.err.empty()) << describe(run);
    }
}
