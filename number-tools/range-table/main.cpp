// range-table: prints the closed range n..m five right-aligned values per row, then its sum.
#include <cerrno>
#include <cstdio>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

int main() {
    int n = 0, m = 0;
    if (std::scanf("%d %d", &n, &m) != 2)
        return 0;  // fewer than two numbers: no range, nothing is written
    // The counter is 64-bit so a range ending at the largest Integer ends, and the sum is 64-bit
    // so a range whose total leaves the Integer range prints its exact value.
    long long sum = 0;
    int num = 0;
    for (long long i = n; i <= m; i++) {
        sum += i;
        num++;
        std::printf("%5d", static_cast<int>(i));
        if (num == 5) {
            num = 0;
            std::putchar('\n');
            if (std::ferror(stdout))
                break;  // the output is gone (a closed pipe, a full disk): no one reads the rows to come
        }
    }
    if (num != 0)
        std::putchar('\n');
    std::printf("Sum = %lld\n", sum);
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "range-table: write error: %s\n", std::strerror(errno));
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
