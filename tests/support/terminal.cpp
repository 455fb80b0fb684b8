// Test support: a program on a pseudo-terminal, typed at case by case.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point after(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Reads from the terminal's master side until `want` bytes have arrived or the time is up.
// Returns false when the program's side has closed (it ended).
bool read_until(int master, std::string &got, std::size_t want, Clock::time_point deadline) {
    char buf[4096];
    while (got.size() < want) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return true;
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        ssize_t n = read(master, buf, sizeof buf);
        if (n > 0)
            got.append(buf, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            return false;  // EIO: every descriptor of the program's side is closed
    }
    return true;
}

}  // namespace

void check_answers_at_terminal(std::string_view program, std::span<const Typed> steps, double wait_s) {
    SCOPED_TRACE(std::string(program) + " at a terminal");
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0) << std::strerror(errno);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    std::string slave_name = ptsname(master);
    int slave = open(slave_name.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0) << std::strerror(errno);
    // A terminal in its usual line mode, but without echo and without turning "\n" into "\r\n", so that
    // what comes back is exactly what the program wrote.
    termios t{};
    tcgetattr(slave, &t);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(slave, TCSANOW, &t);

    const std::string path = program_binary(program);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setsid();
        ioctl(slave, TIOCSCTTY, 0);
        dup2(slave, 0);
        dup2(slave, 1);
        dup2(slave, 2);
        close(slave);
        close(master);
        signal(SIGPIPE, SIG_DFL);
        char *argv[] = {const_cast<char *>(path.c_str()), nullptr};
        execv(argv[0], argv);
        _exit(127);
    }
    close(slave);

    bool open_side = true;
    std::size_t step = 0;
    for (const Typed &s : steps) {
        step++;
        if (!s.keys.empty()) {
            ASSERT_EQ(write(master, s.keys.data(), s.keys.size()), static_cast<ssize_t>(s.keys.size()));
        }
        std::string got;
        open_side = read_until(master, got, s.answer.size(), after(wait_s));
        // Nothing more may show while the next case is not yet typed: output that comes early (an answer
        // to a line the user has not typed) would otherwise pass as the answer to the next step.
        if (open_side && got == s.answer)
            open_side = read_until(master, got, std::string::npos, after(0.15));
        EXPECT_EQ(got, s.answer) << "step " << step << ": after typing\n"
                                 << visible(s.keys) << "the terminal must show\n"
                                 << visible(s.answer) << "before the next is typed; it showed\n"
                                 << visible(got);
        if (got != s.answer)
            break;
    }
    // End the input as a user does (Ctrl-D at the start of a line); nothing more may appear.
    if (open_side) {
        const char eof = static_cast<char>(t.c_cc[VEOF]);
        (void)write(master, &eof, 1);
        std::string rest;
        read_until(master, rest, std::string::npos, after(wait_s));
        EXPECT_EQ(rest, "") << "output after the input ended:\n" << visible(rest);
    }
    close(master);
    int status = 0;
    auto deadline = after(wait_s);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "still running after the input ended";
            return;
        }
        usleep(1000);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "ended with " << (WIFEXITED(status) ? "exit " : "signal ")
        << (WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
}
