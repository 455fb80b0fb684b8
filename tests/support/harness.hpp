// Test support: runs a built program as a child process and compares its bytes exactly.
#pragma once

#define TOUR_CONCAT2(a, b) a##b
#define TOUR_CONCAT(a, b) TOUR_CONCAT2(a, b)

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One row of a program's table: the bytes given on stdin and the exact bytes expected on stdout.
struct Case {
    std::string name;
    std::string input;
    std::string expected;
};

// How to run a program. Files are laid into a fresh temporary working directory.
struct Options {
    std::map<std::string, std::string> files;             // name -> content, written before the run
    std::vector<std::string> env;                         // extra NAME=value entries for the child
    std::function<void(const std::string &dir)> prepare;  // shapes the working directory further
    double timeout_s = 20.0;                              // a run still going after this is killed
    bool keep_stdin_open = false;                         // leave stdin open after the input is written
    int stdin_fd = -1;          // when set, stdin is this descriptor (a directory, a pipe of the test's own)
    bool stdin_closed = false;  // the program starts with no stdin at all (descriptor 0 closed)
    bool stdout_closed = false;          // nobody reads stdout, and SIGPIPE is ignored: writes fail
    std::size_t stdout_read_first = 0;   // with stdout_closed: stdout is read this far, then closed
    bool sigpipe_default = false;        // with stdout_closed: SIGPIPE keeps its default (it kills)
    bool stdout_full = false;            // stdout is /dev/full: every write fails, no space left
    std::size_t max_output = 64u << 20;  // stop reading (and kill) beyond this many stdout bytes
    // For programs that read and write files: when set, a row's input is laid into `input_file` (stdin
    // stays empty) and a row's expected bytes are `output_file`'s content afterwards (stdout must be empty).
    std::string input_file;
    std::string output_file;
};

// What one run left behind.
struct Outcome {
    std::string out;                           // stdout bytes
    std::string err;                           // stderr bytes (sanitizer reports land here)
    int status = -1;                           // exit status, or -1 when ended by a signal
    int signal = 0;                            // terminating signal, or 0
    bool timed_out = false;                    // killed because the time limit passed
    bool output_capped = false;                // killed because stdout passed max_output
    std::map<std::string, std::string> files;  // regular files in the working directory afterwards
};

// Runs the built program `program` (a deliverable name such as "case-swap") with `input` on stdin.
// With SUITE_SEED_DIR set in the environment, the inputs of every run are also kept there, one
// directory per program, as seeds for the fuzzer.
Outcome run_program(std::string_view program, std::string_view input, const Options &options = {});

// Where the binary of `program` is: PROGRAM_DIR from the environment, or the build's own bin directory.
std::string program_binary(std::string_view program);

// Runs the literal algorithm of `program` (<build>/literal/<program>, built from tests/literal/) the same
// way, for comparing a program's bytes with those of the obvious algorithm on the same input.
Outcome run_literal(std::string_view program, std::string_view input, const Options &options = {});

// Runs the executable at `path` the same way (a test's own helper binary; its inputs are no seeds).
Outcome run_executable(const std::string &path, std::string_view input, const Options &options = {});

// The bytes with every line end made CR LF; a CR LF already there stays as it is.
std::string lf_to_crlf(std::string_view s);

// The bytes with invisible characters shown: \n \r \t \\ and \xNN for bytes outside printable
// ASCII; a marker when the final line end is missing, another for empty output.
std::string visible(std::string_view bytes);

// `times` copies of `text`, for long inputs.
std::string repeat(const std::string &text, int times);

// A one-line summary of how a run ended, for failure messages ("exit 0", "signal 11", "timed out").
std::string describe(const Outcome &run);

// Whether the run ended as a failed write must end it: exit status 1 and exactly one line on stderr,
// "<program>: write error: <reason>".
bool ended_by_write_error(std::string_view program, const Outcome &run);

// Every row: exact stdout (or output_file), exit status 0, nothing on stderr. Failures name the row and
// show both sides.
void check_cases(std::string_view program, std::span<const Case> cases, const Options &options = {});

// Every row's input must end cleanly: no timeout, no signal, exit status 0, nothing on stderr.
// The expected bytes of a row are ignored here; only survival is checked.
void check_survives(std::string_view program, std::span<const Case> inputs, const Options &options = {});

// Runs `program` and its literal algorithm on every input (the rows' expected bytes are ignored) and
// compares their stdout bytes. A difference names the input and shows the first line that differs; when
// an input is a batch of cases answered one line each, `line_labels` names the case behind each line.
void check_matches_literal(std::string_view program, std::span<const Case> inputs,
                           std::span<const std::string> line_labels = {});

// The same inputs with every line end made CR LF must give the same stdout as the inputs as given.
void check_crlf_same(std::string_view program, std::span<const Case> inputs, const Options &options = {});

// Inputs every program must survive: no input, letters for numbers, huge and negative counts,
// lines of 100 to 100000 characters, NUL bytes, bytes 128 to 255, 100 KB of random bytes.
std::vector<Case> hostile_inputs();

// One row of the conformance set, conformance/<program>.txt, as tools/check --dump hands it over
// (tools/check is the one reader of those files; docs/conformance.md has the format): a run with its
// files and standard input, judged by exact bytes or by a named property. A session at a terminal is
// only marked: sessions run in tools/check alone, as the tests Conformance.<program> do.
struct ConformanceRow {
    std::string name;
    std::string input;                                            // standard input
    std::string expected;                                         // the exact standard output
    std::string property;                                         // instead of `expected`, when set
    std::map<std::string, std::string> files;                     // laid into the working directory
    std::map<std::string, std::optional<std::string>> after;      // files afterwards; nullopt: absent
    bool needs_faster = false;  // the obvious algorithm cannot meet the time limit here
    bool session = false;       // a terminal session
};

// The rows of conformance/<program>.txt in file order. A program without rows, or a dump that cannot
// be read, throws.
std::vector<ConformanceRow> conformance_rows(std::string_view program);

// The plain rows (stdin in, stdout out, no files, no property) as a table, for the tests that run
// them again in another way.
std::vector<Case> conformance_cases(std::string_view program);

// The values the C library's generator gives after srand(seconds), each reduced to 1..100, one per line.
std::string c_rand_series(long long seconds);

// The conformance set as a test: CONFORMANCE("vowel-tally") registers Conformance.vowel_tally, which runs
// tools/check on the program where program_binary() finds it (so PROGRAM_DIR points it at another build,
// a mutant for instance): every row as given and with CR LF line ends, every session at a terminal, and
// every row within the time limit, the rows that need a faster algorithm included. A failure shows
// tools/check's report: the first failing row in full, invisible characters shown. With SUITE_SEED_DIR
// set, the rows' inputs are also kept as seeds for the fuzzer.
bool register_conformance(std::string program);
#define CONFORMANCE(program)                                                                                 \
    [[maybe_unused]] static const bool TOUR_CONCAT(conformance_registered_, __LINE__) =                      \
        register_conformance(program)

// Registers one example for the tour (`<test binary> --tour` runs it and shows input and output): the
// row of conformance/<program>.txt named `row`, or its first row. Use once per binary a test file covers.
bool register_tour(std::string program, std::string row = "");
#define TOUR(...)                                                                                            \
    [[maybe_unused]] static const bool TOUR_CONCAT(tour_registered_, __LINE__) = register_tour(__VA_ARGS__)

// For the harness's main(): the registered conformance tests, and the tour.
void register_conformance_tests();
int run_tour();
