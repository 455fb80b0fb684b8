// recursive-sum: prompts for n and prints 1 + 2 + ... + n, added up by a recursive function.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

// A read or write that fails ends the program with a message, checked by the functions at the end of this file.
static void check_input();
static void check_output();

// Returns 1 + 2 + ... + n for n >= 1; the recursion is n calls deep.
static int sum(int n) {
    if (n == 1)
        return 1;
    return n + sum(n - 1);
}

int main() {
    std::printf("Please input n:");
    int n = 0;  // a missing or malformed number stays 0 and is answered like one
    if (std::scanf("%d", &n) != 1)
        n = 0;
    check_input();  // a read that failed ends the program here, after the prompt
    // Past 65535 the sum leaves the Integer range (and the recursion gets deep), so such an n is
    // refused like a non-positive one.
    if (n > 0 && n <= 65535) {
        int r = sum(n);
        std::printf("sum=%d\n", r);
    } else {
        std::puts("data error!");
    }
    check_output();
    return 0;
}

// ---- Copied from tools/functions/stdin_bytes.cpp by tools/copy-functions: edit the master, not this copy. ----

// On Windows standard input starts in text mode, where a byte 26 ends the input and a CR LF pair
// arrives as a lone LF; it is switched to binary mode before main runs. Standard output keeps text
// mode, so each LF goes out as CR LF, the platform's line end, and a file that the program opens
// itself gets the mode its open asks for. Elsewhere standard input is bytes already.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
static const int stdin_mode = _setmode(_fileno(stdin), _O_BINARY);
#endif

// ---- Copied from tools/functions/stdio_errors.cpp by tools/copy-functions: edit the master, not this copy. ----

// Says on standard error "<program>: <what> error: <reason>" and exits 1. The program's name is the one
// it was started by, as the C library keeps it; on Windows, the name of its .exe file without the
// directory and the ".exe"; where neither is known, the line names no program. The reason is the one
// the failed call left in errno; where the C library did not keep it there (scanf on Windows puts back
// the errno it found, often 0), the failure is given as an I/O error rather than as "Success".
static void exit_on_error(const char *what) {
    const char *reason = std::strerror(errno != 0 ? errno : EIO);
#ifdef __GLIBC__
    std::fprintf(stderr, "%s: %s error: %s\n", program_invocation_short_name, what, reason);
#elif defined _WIN32
    const char *name = _pgmptr;
    for (const char *p = _pgmptr; *p != '\0'; p++)
        if (*p == '\\' || *p == '/')
            name = p + 1;
    std::size_t len = std::strlen(name);
    if (len > 4 && _stricmp(name + len - 4, ".exe") == 0)
        len -= 4;
    std::fprintf(stderr, "%.*s: %s error: %s\n", static_cast<int>(len), name, what, reason);
#else
    std::fprintf(stderr, "%s error: %s\n", what, reason);
#endif
    std::exit(1);
}

// Ends the program when a read of standard input failed (stdio's error flag, as against its end of
// input): "<program>: read error: <reason>", exit status 1. Called once the reads are done and before
// the answer is written, so that no answer is built from a cut input. A non-blocking input whose data
// has not come yet fails its read (EAGAIN) and ends the program the same way.
static void check_input() {
    if (std::ferror(stdin))
        exit_on_error("read");
}

// Writes out what standard output still holds, and ends the program when a write of it failed (no space
// left, an I/O error, a reader that has gone while SIGPIPE is ignored): "<program>: write error:
// <reason>", exit status 1, so that a lost or cut output never passes for a complete one.
static void check_output() {
    std::fflush(stdout);
    if (std::ferror(stdout))
        exit_on_error("write");
}
