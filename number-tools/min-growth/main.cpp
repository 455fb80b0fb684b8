// min-growth: from 1, takes N steps of doubling or adding K, whichever is smaller; prints the value.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

// The value after the steps still to come, `steps` of them counting this one, when adding wins this
// step (n > K) and K >= 0. Adding keeps the value above K, so adding wins every later step too: the
// steps add steps * K at once, and N up to 2147483647 ends at once. With K = 0 adding wins the first
// step and the result is 1. With K >= 1 every earlier step doubled a value of at most K, so n <= 2K,
// this is step 2 or later, and the result is at most 2K + (N - 1) * K = (N + 1) * K (exactly that when
// K = 1), which is below 2^31 * 2^31 = 2^62.
static long long add_to_the_end(long long n, int K, int steps) {
    return n + static_cast<long long>(steps) * K;
}

int main() {
    int N, K;
    // A missing or malformed number leaves nothing to compute: nothing is printed.
    if (std::scanf("%d", &N) != 1 || std::scanf("%d", &K) != 1)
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
        if (a > b && K >= 0) {
            n = add_to_the_end(n, K, N - i + 1);
            break;
        }
        if (a > b)
            n = b;
        else
            n = a;
    }
    std::printf("%lld\n", n);
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "min-growth: write error: %s\n", std::strerror(errno));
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
