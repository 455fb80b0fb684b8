// temperature: reads whole degrees Fahrenheit and prints whole degrees Celsius, cut toward zero.
#include <cerrno>
#include <cstdio>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

int main() {
    int f = 0;
    if (std::scanf("%d", &f) != 1)
        return 0;  // no number, no answer
    // 5 * (f - 32) leaves the 32-bit range for large f; 64-bit keeps the truncated result exact.
    long long c = (5 * (static_cast<long long>(f) - 32)) / 9;
    std::printf("Celsius = %lld\n", c);
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "temperature: write error: %s\n", std::strerror(errno));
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
