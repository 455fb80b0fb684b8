// recursive-sum: prompts for n and prints 1 + 2 + ... + n, added up by a recursive function.
#include <cerrno>
#include <cstdio>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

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
    // Past 65535 the sum leaves the Integer range (and the recursion gets deep), so such an n is
    // refused like a non-positive one.
    if (n > 0 && n <= 65535) {
        int r = sum(n);
        std::printf("sum=%d\n", r);
    } else {
        std::puts("data error!");
    }
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "recursive-sum: write error: %s\n", std::strerror(errno));
        return 1;
    }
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
