// min-growth: from 1, takes N steps of doubling or adding K, whichever is smaller; prints the value.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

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
