// digit-reverse: prompts for a number and writes its digits reversed as for three digits, the sign
// dropped: the ones digit times 100, plus the tens digit times 10, plus the magnitude over 100 (123
// gives 321, 1234 gives 442).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

int main() {
    std::puts("Input x:");
    int n = 0;
    // No number, no answer: only the prompt is written.
    if (std::scanf("%d", &n) == 1) {
        // The magnitude is taken in 64 bits so that the smallest Integer has one too (-2147483648
        // gives y=21475676).
        long long magnitude = std::llabs(n);
        long long b = magnitude / 100;
        long long s = (magnitude % 100) / 10;
        long long g = (magnitude % 100) % 10;
        std::printf("y=%lld\n", g * 100 + s * 10 + b);
    }
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "digit-reverse: write error: %s\n", std::strerror(errno));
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
