// Test support: child processes with stdin bytes in, stdout/stderr bytes, status and files out.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <poll.h>
#include <random>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The parent's environment, copied into each child's environment ahead of the entries in
// options.env.
extern char **environ;

namespace {

// Directory of the built programs; the build passes it in, PROGRAM_DIR in the environment overrides it.
std::string program_path(std::string_view program) {
    // Read on every call, so changing PROGRAM_DIR between runs changes where later runs look for
    // programs.
    const char *dir = std::getenv("PROGRAM_DIR");
    return std::string(dir != nullptr ? dir : PROGRAM_BIN_DIR) + "/" + std::string(program);
}

std::string make_work_dir() {
    // mkdtemp replaces the trailing XXXXXX in place, which is why the template is a writable
    // string whose data() is passed; each call creates a new directory of its own.
    std::string tmpl = (std::filesystem::temp_directory_path() / "suite-run-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed: " + std::string(std::strerror(errno)));
    return tmpl;
}

void write_file(const std::string &path, const std::string &content) {
    // Binary mode keeps bytes such as CR LF unchanged; the stream state is checked after the
    // write, so a failed open and a failed write both end in the exception.
    std::ofstream f(path, std::ios::binary);
    f.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!f)
        throw std::runtime_error("cannot write " + path);
}

std::map<std::string, std::string> collect_files(const std::string &dir) {
    std::map<std::string, std::string> files;
    // Only the top level of the work directory is read; keys are bare file names, matching how
    // run_binary lays files out as dir + "/" + name.
    for (const auto &entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.is_symlink())
            continue;  // only the regular files the program left, never what a link points to
        std::ifstream f(entry.path(), std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        files[entry.path().filename().string()] = s.str();
    }
    return files;
}

void set_nonblocking(int fd) {
    // Adds O_NONBLOCK to the existing flags; run_binary's loop relies on reads and writes
    // returning EAGAIN instead of blocking.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}


// With SUITE_SEED_DIR set, every run leaves its inputs there as fuzzing seeds:
// <dir>/<program>/stdin-<hash> for stdin and <dir>/<program>/<file>-<hash> for each file laid out.
void keep_seed(std::string_view program, const std::string &kind, std::string_view bytes) {
    // Inputs over 4096 bytes are never kept, so large inputs such as the 100 KB random case leave
    // no seed.
    const char *root = std::getenv("SUITE_SEED_DIR");
    if (root == nullptr || bytes.size() > 4096)
        return;
    std::filesystem::path dir = std::filesystem::path(root) / std::string(program);
    std::filesystem::create_directories(dir);
    char name[32];
    // The name is kind, a dash and 16 hex digits of the standard library hash; identical bytes
    // give the same name and overwrite, so repeated runs of one input leave one seed.
    std::snprintf(name, sizeof name, "-%016zx", std::hash<std::string_view>{}(bytes));
    write_file((dir / (kind + name)).string(), std::string(bytes));
}

}  // namespace

// Runs the binary at `path`; with `seeds`, the inputs are kept as fuzzing seeds for `program`.
static Outcome run_binary(const std::string &path, std::string_view program, bool seeds,
                          std::string_view input, const Options &options) {
    // Each run gets a fresh directory that is removed at the end, so one run's files never appear
    // in another run's files.
    const std::string dir = make_work_dir();
    for (const auto &[name, content] : options.files) {
        write_file(dir + "/" + name, content);
        if (seeds)
            keep_seed(program, name, content);
    }
    if (seeds)
        keep_seed(program, "stdin", input);
    // prepare runs after the given files are written, so it can change or add to them before the
    // program starts.
    if (options.prepare)
        options.prepare(dir);

    // The strings must outlive execve because envp holds pointers into them; building argv and
    // envp before fork leaves the child nothing to allocate.
    std::vector<std::string> env_strings;
    for (char **e = environ; *e != nullptr; e++)
        env_strings.emplace_back(*e);
    for (const auto &e : options.env)
        env_strings.push_back(e);
    std::vector<char *> envp;
    for (auto &e : env_strings)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string argv0 = path;
    char *argv[] = {argv0.data(), nullptr};

    // in carries the input to the child's stdin; out and err carry its stdout and stderr back.
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
        throw std::runtime_error("pipe failed");
    pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        // Once dup2 has put them on 0, 1 and 2, the pipe ends are closed; an open copy of in[1] in
        // the child would keep its stdin from ever reaching end of file.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        // Exit codes 124 to 127 mark which setup step failed in the child: 124 stdin_fd, 125
        // /dev/full, 126 chdir, 127 execve; the parent sees them only as run.status.
        if (options.stdin_fd >= 0 && dup2(options.stdin_fd, 0) < 0)
            _exit(124);
        if (options.stdin_closed)
            close(0);
        // The test process ignores SIGPIPE; the program gets the usual default unless its stdout is
        // to fail with EPIPE instead.
        signal(SIGPIPE, options.stdout_closed && !options.sigpipe_default ? SIG_IGN : SIG_DFL);
        // Writes to /dev/full fail with ENOSPC, so the program's stdout fails on every write.
        if (options.stdout_full) {
            int full = open("/dev/full", O_WRONLY);
            if (full < 0 || dup2(full, 1) < 0)
                _exit(125);
            close(full);
        }
        // The program runs inside the work directory, so the relative names in options.files are
        // the names it opens.
        if (chdir(dir.c_str()) != 0)
            _exit(126);
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    // The parent closes the child's ends; its own copies of out[1] and err[1] would otherwise keep
    // the reads from ever reaching end of file.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    set_nonblocking(in[1]);
    set_nonblocking(out[0]);
    set_nonblocking(err[0]);

    Outcome run;
    // out_closed records that close_stdout_when_due closed out[0], so the cleanup after the loop
    // does not close it again.
    bool out_open = true, err_open = true, out_closed = false;
    // Closes the read end of stdout early, when the options say nobody reads it (from the start, or
    // once stdout_read_first bytes have been read).
    auto close_stdout_when_due = [&] {
        if (out_open && options.stdout_closed && run.out.size() >= options.stdout_read_first) {
            close(out[0]);
            out_open = false;
            out_closed = true;
        }
    };
    // With stdout_closed and stdout_read_first of 0, the read end closes before the child has
    // written anything.
    close_stdout_when_due();
    std::size_t written = 0;
    int in_fd = in[1];
    // Empty input closes stdin at once, so the child reads end of file; keep_stdin_open instead
    // leaves it open with nothing written.
    if (input.empty() && !options.keep_stdin_open) {
        close(in_fd);
        in_fd = -1;
    }
    // One deadline covers both the reading loop and the wait for the child afterwards.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.timeout_s);
    char buf[1 << 16];
    // The loop ends when stdout and stderr are both closed; unwritten input alone does not keep it
    // going.
    while (out_open || err_open) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timed_out = true;
            break;
        }
        pollfd fds[3];
        // fds is rebuilt on each pass; out_i, err_i and in_i record which slot each pipe got, or
        // -1 when it is not polled this time.
        int nfds = 0;
        int out_i = -1, err_i = -1, in_i = -1;
        if (out_open) {
            out_i = nfds;
            fds[nfds++] = {out[0], POLLIN, 0};
        }
        if (err_open) {
            err_i = nfds;
            fds[nfds++] = {err[0], POLLIN, 0};
        }
        if (in_fd >= 0 && written < input.size()) {
            in_i = nfds;
            fds[nfds++] = {in_fd, POLLOUT, 0};
        }
        // Each wait lasts at most one second, so the deadline is checked again at least that
        // often.
        int ready =
            poll(fds, static_cast<nfds_t>(nfds), static_cast<int>(std::min<long long>(left.count(), 1000)));
        // A poll error other than EINTR leaves the loop with the pipes still open; cleanup and the
        // wait for the child follow as usual.
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        if (in_i >= 0 && fds[in_i].revents != 0) {
            // A non-blocking write may take only part of the rest; written records how far the
            // input has gone.
            ssize_t n = write(in_fd, input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<std::size_t>(n);
            // The test process ignores SIGPIPE (see main), so a child that closed its stdin shows
            // up here as an EPIPE error instead of killing the test.
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                written = input.size();  // the child closed its stdin: the rest is not wanted
            if (written == input.size() && !options.keep_stdin_open) {
                close(in_fd);
                in_fd = -1;
            }
        }
        // A hangup with no data left reads 0 bytes, which marks stdout closed.
        if (out_i >= 0 && fds[out_i].revents != 0) {
            ssize_t n = read(out[0], buf, sizeof buf);
            if (n > 0)
                run.out.append(buf, static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                out_open = false;
            // The size is checked after appending, so run.out can pass max_output by up to one
            // read of 64 KiB before the child is killed.
            if (run.out.size() > options.max_output) {
                run.output_capped = true;
                break;
            }
            close_stdout_when_due();
        }
        if (err_i >= 0 && fds[err_i].revents != 0) {
            ssize_t n = read(err[0], buf, sizeof buf);
            if (n > 0)
                run.err.append(buf, static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                err_open = false;
        }
    }
    // Only these two cases kill the child at once; otherwise it is left to exit by itself within
    // the deadline.
    if (run.timed_out || run.output_capped)
        kill(pid, SIGKILL);
    if (in_fd >= 0)
        close(in_fd);
    if (!out_closed)
        close(out[0]);
    close(err[0]);

    // Both pipes are closed by now, but the child may still be running (it closed them early, or
    // it holds stdin open): wait for it within what is left of the time limit.
    int wstatus = 0;
    // waitpid is polled every millisecond instead of blocking, so a child still running past the
    // deadline is killed and then reaped on a later pass.
    for (;;) {
        pid_t r = waitpid(pid, &wstatus, WNOHANG);
        if (r == pid)
            break;
        if (r < 0 && errno != EINTR)
            break;
        if (std::chrono::steady_clock::now() > deadline && !run.timed_out) {
            run.timed_out = true;
            kill(pid, SIGKILL);
        }
        usleep(1000);
    }
    // When neither branch applies, status and signal keep the values the Outcome started with.
    if (WIFEXITED(wstatus))
        run.status = WEXITSTATUS(wstatus);
    else if (WIFSIGNALED(wstatus))
        run.signal = WTERMSIG(wstatus);

    // The files are read before the directory is removed; they include the given files, changed or
    // not.
    run.files = collect_files(dir);
    std::filesystem::remove_all(dir);
    return run;
}

std::string program_binary(std::string_view program) {
    return program_path(program);
}

Outcome run_program(std::string_view program, std::string_view input, const Options &options) {
    // Only runs of the built programs keep seeds; run_literal and run_executable turn them off.
    return run_binary(program_path(program), program, true, input, options);
}

Outcome run_literal(std::string_view program, std::string_view input, const Options &options) {
    const std::string path = std::string(LITERAL_BIN_DIR) + "/" + std::string(program);
    return run_binary(path, program, false, input, options);
}

Outcome run_executable(const std::string &path, std::string_view input, const Options &options) {
    // The path also serves as the program name, which only matters for seeds, and seeds are off
    // here.
    return run_binary(path, path, false, input, options);
}

// A LF that already follows a CR is left alone: "a\r\nb\n" becomes "a\r\nb\r\n", and converting
// that again changes nothing.
std::string lf_to_crlf(std::string_view s) {
    std::string r;
    for (char c : s) {
        if (c == '\n' && (r.empty() || r.back() != '\r'))
            r += '\r';
        r += c;
    }
    return r;
}

// Each LF is shown as backslash-n and then ends the shown line; a real backslash is doubled, so
// output containing the two characters backslash and n is not mistaken for a line end.
std::string visible(std::string_view bytes) {
    if (bytes.empty())
        return "[empty]\n";
    std::string s;
    for (unsigned char c : bytes) {
        if (c == '\n')
            s += "\\n\n";  // shown, then broken for reading
        else if (c == '\r')
            s += "\\r";
        else if (c == '\t')
            s += "\\t";
        else if (c == '\\')
            s += "\\\\";
        else if (c >= 32 && c < 127)
            s += static_cast<char>(c);
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            s += hex;
        }
    }
    if (bytes.back() != '\n')
        s += "[no final line end]\n";
    return s;
}

std::string repeat(const std::string &text, int times) {
    std::string s;
    for (int i = 0; i < times; i++)
        s += text;
    return s;
}

// Timeout and cap are checked first because the kill that follows them also ends the child by a
// signal, which would otherwise be reported as an ordinary kill; stderr is cut to 4000 bytes.
std::string describe(const Outcome &run) {
    std::string s;
    if (run.timed_out)
        s = "timed out (killed)";
    else if (run.output_capped)
        s = "output passed the cap (killed)";
    else if (run.signal != 0)
        s = "killed by signal " + std::to_string(run.signal) + " (" + strsignal(run.signal) + ")";
    else
        s = "exit " + std::to_string(run.status);
    if (!run.err.empty())
        s += "; stderr:\n" + run.err.substr(0, 4000);
    return s;
}

// True only for exit status 1 with stderr that is exactly one line, starting with "<program>:
// write error: " and ending in its only line end.
bool ended_by_write_error(std::string_view program, const Outcome &run) {
    const std::string start = std::string(program) + ": write error: ";
    return run.status == 1 && run.err.size() > start.size() && run.err.compare(0, start.size(), start) == 0 &&
           run.err.find('\n') == run.err.size() - 1;
}

// The bytes a row is judged by: stdout, or the output file when the options name one.
static std::string row_output(const Outcome &run, const Options &options) {
    // With an output_file, the row is judged by that file; a missing file counts as empty output.
    if (options.output_file.empty())
        return run.out;
    auto file = run.files.find(options.output_file);
    return file == run.files.end() ? std::string() : file->second;
}

static Outcome run_row(std::string_view program, std::string_view input, const Options &options) {
    // With an input_file, the input goes into that file and stdin gets no bytes.
    if (options.input_file.empty())
        return run_program(program, input, options);
    Options o = options;
    o.files[o.input_file] = std::string(input);
    return run_program(program, "", o);
}

// Runs one row and returns "" when it gave the expected bytes with exit status 0 and nothing on stderr,
// otherwise a report: the row's name, how the run ended, the input, expected and actual bytes.
static std::string row_failure(std::string_view program, const Case &row, const Options &options) {
    Outcome run = run_row(program, row.input, options);
    std::string actual = row_output(run, options);
    bool ended_well = run.status == 0 && run.err.empty() && !run.timed_out;
    // When the output goes to a file, stdout must also stay empty.
    bool stdout_right = options.output_file.empty() || run.out.empty();
    if (ended_well && stdout_right && actual == row.expected)
        return "";
    std::string where = options.output_file.empty() ? "" : " (" + options.output_file + ")";
    std::string report = std::string(program) + ": " + row.name + "\n" + describe(run) + "\n";
    if (!stdout_right)
        report += "stdout must be empty, was:\n" + visible(run.out);
    report += (options.input_file.empty() ? "input:\n" : options.input_file + ":\n") + visible(row.input);
    report += "expected" + where + ":\n" + visible(row.expected) + "actual" + where + ":\n" + visible(actual);
    return report;
}

void check_cases(std::string_view program, std::span<const Case> cases, const Options &options) {
    for (const Case &c : cases) {
        std::string failure = row_failure(program, c, options);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

void check_survives(std::string_view program, std::span<const Case> inputs, const Options &options) {
    for (const Case &c : inputs) {
        SCOPED_TRACE(std::string(program) + ": " + c.name);
        Outcome run = run_program(program, c.input, options);
        EXPECT_TRUE(run.status == 0 && run.signal == 0 && !run.timed_out && !run.output_capped &&
                    run.err.empty())
            << describe(run) << "\ninput (first 300 bytes):\n"
            << visible(std::string_view(c.input).substr(0, 300));
    }
}

// The line of `bytes` that holds offset `at` (1-based number and text with its line end).
static std::pair<std::size_t, std::string> line_at(const std::string &bytes, std::size_t at) {
    // Example: bytes "ab\ncd\n" at 4 (the d): the search from 3 finds the LF at 2, so begin is 3,
    // end is 6, the number is 2 and the text is "cd\n"; at 0, begin is forced to 0.
    std::size_t begin = bytes.rfind('\n', at == 0 ? 0 : at - 1);
    begin = begin == std::string::npos || at == 0 ? 0 : begin + 1;
    std::size_t end = bytes.find('\n', begin);
    end = end == std::string::npos ? bytes.size() : end + 1;
    std::size_t number = 1 + static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + begin, '\n'));
    return {number, bytes.substr(begin, end - begin)};
}

void check_matches_literal(std::string_view program, std::span<const Case> inputs,
                           std::span<const std::string> line_labels) {
    for (const Case &c : inputs) {
        SCOPED_TRACE(std::string(program) + ": " + c.name);
        Outcome literal = run_literal(program, c.input);
        // ASSERT ends the test at a failing literal run, since there is then nothing to compare
        // against.
        ASSERT_TRUE(literal.status == 0 && literal.err.empty()) << "the literal algorithm: " << describe(literal);
        Outcome run = run_program(program, c.input);
        EXPECT_TRUE(run.status == 0 && run.err.empty() && !run.timed_out) << describe(run);
        if (run.out == literal.out)
            continue;
        // at is the first offset where the two outputs differ; when one output is a prefix of the
        // other, at is the shorter one's length.
        std::size_t at = static_cast<std::size_t>(
            std::mismatch(run.out.begin(), run.out.end(), literal.out.begin(), literal.out.end()).first -
            run.out.begin());
        auto [number, expected] = line_at(literal.out, at);
        std::string label;
        // Labels are taken by the literal output's line number, counted from 1; lines past the end
        // of line_labels get no label.
        if (number <= line_labels.size())
            label = " (" + line_labels[number - 1] + ")";
        ADD_FAILURE() << "output differs from the literal algorithm's at line " << number << label
                      << "\nliteral:\n"
                      << visible(expected) << "program:\n"
                      << visible(line_at(run.out, at).second) << "input (first 300 bytes):\n"
                      << visible(std::string_view(c.input).substr(0, 300));
    }
}

void check_crlf_same(std::string_view program, std::span<const Case> inputs, const Options &options) {
    for (const Case &c : inputs) {
        SCOPED_TRACE(std::string(program) + ": " + c.name + " (CR LF)");
        Outcome lf = run_program(program, c.input, options);
        Outcome crlf = run_program(program, lf_to_crlf(c.input), options);
        // Only the CR LF run's status is checked; the LF run's output is the reference, however
        // that run ended.
        EXPECT_EQ(crlf.status, 0) << describe(crlf);
        EXPECT_EQ(crlf.out, lf.out) << "LF input:\n"
                                    << visible(c.input) << "LF output:\n"
                                    << visible(lf.out) << "CR LF output:\n"
                                    << visible(crlf.out);
    }
}

std::vector<Case> hostile_inputs() {
    std::string high;
    for (int c = 128; c < 256; c++)
        high += static_cast<char>(c);
    std::string random;
    // The fixed seed makes the random case the same bytes on every run, so a failure repeats.
    std::mt19937 gen(12345);
    for (int i = 0; i < 100 * 1024; i++)
        random += static_cast<char>(gen() & 0xFF);
    // Every expected value is empty; check_survives, which never reads it, judges only how each
    // run ended.
    return {
        {"no input at all", "", ""},
        {"only a line end", "\n", ""},
        {"only CR LF", "\r\n", ""},
        {"lone CR", "\r", ""},
        {"letters for numbers", "abc def\nxyz\n", ""},
        {"a minus sign alone", "-\n", ""},
        {"largest Integer", "2147483647 2147483647 2147483647 2147483647\n", ""},
        {"smallest Integer", "-2147483648 -2147483648 -2147483648 -2147483648\n", ""},
        {"negative counts", "-1 -1 -1 -1\n", ""},
        {"numeral beyond 64 bits", "99999999999999999999999999 5\n", ""},
        {"count then nothing", "5\n", ""},
        {"count then letters", "3\nx y z\n", ""},
        {"NUL bytes", std::string("1\0 2\0\n\0\0\n", 9), ""},
        {"bytes 128 to 255", high + "\n", ""},
        {"line of 100 characters", std::string(100, 'x') + "\n", ""},
        {"line of 1000 characters", std::string(1000, 'k') + "\n", ""},
        {"line of 10000 characters", std::string(10000, '7') + "\n", ""},
        {"line of 100000 characters", std::string(100000, 'W') + "\n", ""},
        {"100 KB of random bytes", random, ""},
    };
}

int main(int argc, char **argv) {
    signal(SIGPIPE, SIG_IGN);  // a child that stops reading its stdin must not kill the test
    // --tour is checked before InitGoogleTest, so gtest never sees it; run_tour returns 1 when any
    // entry differs or is missing.
    if (argc > 1 && std::strcmp(argv[1], "--tour") == 0)
        return run_tour();
    // The Conformance tests are registered before RUN_ALL_TESTS, so they exist when the run
    // starts.
    register_conformance_tests();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
