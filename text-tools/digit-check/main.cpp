// digit-check: reads a decimal integer as one line and tells whether the sum of its digits divides it.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Line input by the suite's rules (a CR LF pair is one line end), defined at the end of this file.
static bool read_line(char *buf, int cap);

// Standard input is read as bytes on every platform, set up at the end of this file.

// A read or write that fails ends the program with a message, checked by the functions at the end of this file.
static void check_input();
static void check_output();

// Derives num and num1 from the line a: when it is an optional '-' and then digits only, with a value
// in the 32-bit range, num is that value and num1 the sum of its digits. Any other line (empty, a sign
// alone, a space, a letter, a value outside the range) leaves both at 0, so it is answered "0 0No".
static void derive(const char *a, int &num, int &num1) {
    bool negative = a[0] == '-';
    const char *digits = negative ? a + 1 : a;
    if (*digits == '\0')
        return;  // an empty line, or a sign alone
    long long value = 0;
    int sum = 0;
    for (const char *p = digits; *p != '\0'; p++) {
        if (*p < '0' || *p > '9')
            return;
        value = value * 10 + (*p - '0');
        if (value > 2147483648LL)
            return;  // beyond the range whatever digits follow; stopping here keeps value small
        sum += *p - '0';
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return;
    num = static_cast<int>(value);
    num1 = sum;
}

int main() {
    char a[1000];
    std::memset(a, 0, sizeof a);
    int num = 0, num1 = 0;
    read_line(a, sizeof a);  // no line at all leaves a empty
    check_input();  // a read that failed ends the program here, with no answer
    derive(a, num, num1);
    std::printf("%d %d", num, num1);
    // num1 is never negative, so num % num1 cannot be INT_MIN % -1. A digit sum of 0 (the number 0,
    // or no number) divides nothing: the answer is "No".
    if (num1 != 0 && num % num1 == 0)
        std::printf("Yes");
    else
        std::printf("No");
    check_output();
    return 0;
}

// ---- Copied from tools/functions/stdio_line.cpp by tools/copy-functions: edit the master, not this copy. ----

// Reads one line into buf (at most cap - 1 bytes) and drops its line end; a CR LF pair is one
// line end. The rest of an over-long line is read and discarded. Returns false when no line was there.
static bool read_line(char *buf, int cap) {
    int len = 0, c;
    while ((c = std::getchar()) != EOF && c != '\n') {
        if (c == '\r') {
            int d = std::getchar();
            if (d == '\n')
                break;
            if (d != EOF)
                std::ungetc(d, stdin);
        }
        if (len < cap - 1)
            buf[len++] = static_cast<char>(c);
    }
    buf[len] = '\0';
    return c != EOF || len > 0;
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
