// count-formula: prints n squared over 2, rounded up, by one formula for odd n and one for even n.
#include <cerrno>
#include <cstdio>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

int main() {
    int n;
    // A missing or malformed number leaves nothing to compute: nothing is printed.
    if (std::scanf("%d", &n) != 1)
        return 0;
    // Worked in 64 bits: beyond a magnitude of 65535 (and at -65535) the products leave the 32-bit
    // range, and the exact value is printed (at most 2^61 for any 32-bit n).
    long long a, i;
    if (n & 1) {
        a = (static_cast<long long>(n) + 1) / 2 - 1;
        i = (static_cast<long long>(n) - 1) * a + n;
    } else {
        a = n / 2 - 1;
        i = n * (a + 1);
    }
    std::printf("%lld", i);
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "count-formula: write error: %s\n", std::strerror(errno));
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
