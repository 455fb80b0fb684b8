// min-growth: from 1, takes N steps of doubling or adding K, whichever is smaller; prints the value.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

// A read or write that fails ends the program with a message, checked by the functions at the end of this file.
static void check_input();
static void check_output();

int main() {
    int N, K;
    bool numbers = std::scanf("%d", &N) == 1 && std::scanf("%d", &K) == 1;
    check_input();  // a read that failed ends the program here, with no answer
    // A missing or malformed number leaves nothing to compute: nothing is printed.
    if (!numbers)
        return 0;
    // The value is kept in 64 bits, so results beyond the 32-bit range print exactly.
    long long n = 1;
    for (int i = 1; i <= N; i++) {
        // A value this low is below K, so the step doubles it past the 64-bit range: the value is held
        // at the lowest 64-bit value from here on.
        if (n < LLONG_MIN / 2) {
            n = LLONG_MIN;
            break;
        }
        long long a = n + n, b = n + K;
        if (a > b) {
            n = b;
            // With K >= 0, adding keeps the value above K, so adding wins every later step too: the
            // N - i steps left add (N - i) * K at once, and N up to 2147483647 ends at once. The value
            // stays below 2^62: with K >= 1 the first step doubles, so this is step 2 or later, every
            // earlier step doubled a value of at most K, and this one added K to at most 2K; the end
            // is at most 3K + (N - 2) * K = (N + 1) * K < 2^31 * 2^31 (K = 0 adds nothing).
            if (K >= 0) {
                n += static_cast<long long>(N - i) * K;
                break;
            }
        } else
            n = a;
    }
    std::printf("%lld\n", n);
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
