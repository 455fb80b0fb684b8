// root-series: for each pair n m, prints the sum of m terms n, n^(1/2), n^(1/4), ... to two decimals.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <unistd.h>

// Stream input and output in 64 KB blocks (rules in docs/io.md), defined at the end of this file.
static void flush_out();
static bool read_int(int &v);
static void put_text(const char *s);

// Adds 1.0 to b r times and returns the double that adding them one after the other gives. main hands
// it the terms from i = 58 on (from i = 1075 on when n is 0), for each of them is exactly 1.0:
// - The exponent a = pow(2.0, -i) is 2^-i exactly, and 0 from i = 1075 on: 2^-1075 lies halfway
//   between 0 and the smallest double and rounds to even, 0. pow(n, 0.0) is 1.0 for every n, and
//   pow(0.0, a) is 0.0 for every a > 0, so the terms of 0 before i = 1075 add nothing.
// - For 1 <= n <= 2^31 - 1 and i >= 58, n^a = e^(a ln n) with 0 <= a ln n < 2^-58 * 31 ln 2
//   < 0.68 * 2^-53, so n^a lies in [1, 1 + 2^-53): nearer to 1.0 than to 1 + 2^-52, the next double,
//   and pow, which rounds to the nearest double, returns exactly 1.0 (checked for every n at i = 58;
//   at i = 57 the largest n gives 1 + 2^-52).
// - A negative n has one term of its own; from the second on the sum is NaN, and adding 1.0 to a NaN
//   gives that same NaN, so b is returned as it is.
// The sum: b is 0 or at least 1 (or that NaN), and stays below 2^33. Let top be the least power of two
// above b. The doubles from top / 2 up to top lie top * 2^-53 <= 1 apart, so b + 1, b + 2, ... are
// exact while they stay below top, and the addition that reaches top rounds the exact sum b + s once.
// Adding s at once rounds that same exact sum once, to the same double. Then the next stretch, up to
// the next power of two: some 33 stretches instead of up to 2^31 additions.
static double add_ones(double b, long long r) {
    double top = 1.0;
    while (r > 0 && b == b) {
        while (top <= b)
            top *= 2.0;
        long long s = std::min(static_cast<long long>(std::ceil(top - b)), r);
        b += static_cast<double>(s);
        r -= s;
    }
    return b;
}

int main() {
    int n, m;
    while (read_int(n) && read_int(m)) {
        double b = 0.0;
        for (int i = 0; i < m; i++) {
            if (i == (n == 0 ? 1075 : 58)) {
                b = add_ones(b, m - i);  // every term from here on is 1.0
                break;
            }
            double a = std::pow(2.0, -i);
            double c = std::pow(static_cast<double>(n), a);
            b = b + c;
        }
        char text[32];
        std::snprintf(text, sizeof text, "%.2lf\n", b);
        put_text(text);
    }
    flush_out();
    return 0;
}

// ---- Copied from tools/functions/stream.cpp by tools/copy-functions: edit the master, not this copy. ----

// Input is read and output written in blocks of 64 KB. Before the program waits for more input,
// everything written so far goes out: at a terminal each answer and prompt shows before the next case
// is typed, while into a file or a pipe the output leaves in full blocks. The input bytes not yet read
// run from in_at to in_end, and the byte at in_end is a line end that no read takes, so that a scan
// for the end of a numeral or of a line stops there at the latest; out_len bytes wait in the output
// block.
static char in_block[(1 << 16) + 1], out_block[1 << 16];
static const char *in_at = in_block, *in_end = in_block;
static int out_len = 0;
static bool in_ended = false, out_failed = false;

// Writes out the output block. After a failed write (nobody reads any more) nothing more is written.
static void flush_out() {
    for (int done = 0; done < out_len && !out_failed;) {
        ssize_t w = write(1, out_block + done, static_cast<std::size_t>(out_len - done));
        if (w > 0)
            done += static_cast<int>(w);
        else if (errno != EINTR)
            out_failed = true;
    }
    out_len = 0;
}

// Reads the next block of standard input once the block is used up, writing out everything written so
// far first. Returns false at the end of input, which stays the end. Once nobody reads the output, the
// input counts as ended too: nothing read from then on could be answered.
static bool fill_in() {
    if (in_ended)
        return false;
    flush_out();
    ssize_t r = 0;
    if (!out_failed)
        do
            r = read(0, in_block, sizeof in_block - 1);
        while (r < 0 && errno == EINTR);
    in_ended = r <= 0;
    in_at = in_block;
    in_end = in_block + (r > 0 ? r : 0);
    in_block[r > 0 ? r : 0] = '\n';
    return !in_ended;
}

// The next input byte, left in place; EOF at the end of input. Inline, so that a byte in the block
// costs a comparison and a load.
static inline int peek_byte() {
    if (in_at == in_end && !fill_in())
        return EOF;
    return static_cast<unsigned char>(*in_at);
}

// Reads an Integer as scanf's "%d" does: white space skipped, an optional sign, decimal digits, the
// byte after them left unread. As this platform's scanf does, a numeral beyond the 64-bit range is held
// to it, and the value keeps its low 32 bits. Returns false when no digit is there.
// A numeral of at most 18 digits that lies in the block together with the byte after it (nearly every
// one) is converted where it lies: below 10^18 the value needs no test against the 64-bit range (the
// value of a longer one is not used). A longer one, or one that the end of the block cuts, goes byte
// by byte.
static bool read_int(int &v) {
    int c;
    while ((c = peek_byte()) == ' ' || (c >= '\t' && c <= '\r'))
        in_at++;
    bool negative = c == '-';
    const char *from = in_at + (c == '-' || c == '+'), *p = from;
    unsigned long long u = 0;
    for (unsigned d; (d = static_cast<unsigned char>(*p) - '0') <= 9; p++)
        u = u * 10 + d;
    if (p != from && p < in_end && p - from <= 18) {
        in_at = p;
        v = static_cast<int>(negative ? 0 - u : u);
        return true;
    }
    if (c == '-' || c == '+')
        in_at++;
    if ((c = peek_byte()) < '0' || c > '9')
        return false;
    const unsigned long long limit = negative ? 1ULL << 63 : (1ULL << 63) - 1;
    for (u = 0; (c = peek_byte()) >= '0' && c <= '9'; in_at++)
        u = u > (limit - static_cast<unsigned>(c - '0')) / 10 ? limit : u * 10 + static_cast<unsigned>(c - '0');
    v = static_cast<int>(negative ? 0 - u : u);
    return true;
}

// Writes one byte; a string.
static void put_byte(char c) {
    if (out_len == static_cast<int>(sizeof out_block))
        flush_out();
    out_block[out_len++] = c;
}

static void put_text(const char *s) {
    while (*s != '\0')
        put_byte(*s++);
}
