// remainder-signs: prints -11 % 5 (the dividend's sign) and the positive remainder beside it.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A read or write that fails ends the program with a message, checked by the functions at the end of this file.
static void check_output();

int main() {
    int a = -11;
    int b = 5;
    std::printf("negative: %d\npositive: %d\n", a % b, (a % 5) + b);
    check_output();
    return 0;
}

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

// Writes out what standard output still holds, and ends the program when a write of it failed (no space
// left, an I/O error, a reader that has gone while SIGPIPE is ignored): "<program>: write error:
// <reason>", exit status 1, so that a lost or cut output never passes for a complete one.
static void check_output() {
    std::fflush(stdout);
    if (std::ferror(stdout))
        exit_on_error("write");
}
