// twos-share: reads a decimal integer as one token and prints the share of its digits that are 2.
#include <cerrno>
#include <cstdio>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

// The token as an Integer, read as the standard string-to-integer conversion reads it: an optional
// sign, then the digits up to the first other character (no digit gives 0). The token may hold 51
// digits, far beyond the Integer range, so the value is taken modulo 2^32 instead of overflowing:
// within the range it is exact, and beyond it it keeps the parity of the last digit.
static int to_integer(const char *s) {
    int i = s[0] == '-' || s[0] == '+' ? 1 : 0;
    unsigned value = 0;
    for (; s[i] >= '0' && s[i] <= '9'; i++)
        value = value * 10 + static_cast<unsigned>(s[i] - '0');
    return static_cast<int>(s[0] == '-' ? 0 - value : value);
}

int main() {
    int num_2 = 0;
    double n1 = 1.0, n2 = 1.0;
    char num[52] = "";
    if (std::scanf("%51s", num) != 1)
        num[0] = '\0';  // no token at all: an empty one, like a token without digits
    int num_ = to_integer(num);
    int len = static_cast<int>(std::strlen(num));
    int start = 0;  // index of the first digit
    if (num[0] == '-') {
        n1 += 0.5;
        len--;
        start = 1;
    }
    if (num_ % 2 == 0)
        n2 += 1.0;
    for (int i = start; i < start + len; i++)
        if (num[i] == '2')
            num_2++;
    // A token without digits ("-" alone, or no token at all) has no share of twos: 0.00%, never a
    // division by zero.
    double re = 0.0;
    if (len > 0)
        re = static_cast<double>(num_2) / len * n1 * n2 * 100.0;
    std::printf("%.2f%%", re);
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "twos-share: write error: %s\n", std::strerror(errno));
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
