// odd-one-out: reads four numbers A B C D and prints the letter of each one the other three agree against.
#include <cerrno>
#include <cstdio>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

int main() {
    int A = 0, B = 0, C = 0, D = 0;
    if (std::scanf("%d", &A) != 1 || std::scanf("%d", &B) != 1 || std::scanf("%d", &C) != 1 ||
        std::scanf("%d", &D) != 1)
        return 0;  // fewer than four numbers: nothing is written
    if (A == B && B == C)
        std::putchar('D');
    if (A == B && B == D)
        std::putchar('C');
    if (A == C && C == D)
        std::putchar('B');
    if (B == C && C == D)
        std::putchar('A');
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "odd-one-out: write error: %s\n", std::strerror(errno));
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
