// root-series: for each pair n m, prints the sum of m terms n, n^(1/2), n^(1/4), ... to two decimals.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// Stream input and output in 64 KB blocks (rules in docs/io.md), defined at the end of this file.
[[gnu::noinline]] static void flush_out();
static bool read_int(int &v);
static void put_text(const char *s);

// Standard input is read as bytes on every platform, set up at the end of this file.

// The sum b that the obvious loop gives (b = 0.0, then b = b + c for the terms c = pow(n, a), where a =
// pow(2.0, -i), i from 0 to m - 1), without computing its up to 2^31 terms. a is taken as ldexp(1.0,
// -i), the same double (2^-i is exact down to 2^-1074, and 2^-1075 and below round to 0), made without
// a call to pow. The loop here is that loop until a term is exactly 1.0, and every later term is 1.0
// too: every term of 1 is 1.0; the terms of n >= 2 fall toward 1, each half as far above it as the one
// before, and pow returns 1.0 from some i between 53 and 58 on (from i = 61 on, n^a lies within 2^-56
// of 1; RootSeries.TermsStayOneFromTheFirstOne checks this pow up to i = 64 for every n up to 2^20, the
// 2^20 largest n and the n around each power of two, and up to i = 1100 for n spread over the whole
// range); from i = 1075 on a is 0 and pow(n, 0.0) is 1.0 for every n, which is where the terms of 0 (0
// before) and of a negative n (NaN) turn to 1.0. The ones are added a stretch at a time. Below top, the
// least power of two above b, the doubles lie at most 1 apart (b < 2^34), so adding 1.0 one at a time
// is exact up to the addition that reaches top, which rounds the exact sum once; adding those ones at
// once rounds the same sum once, to the same double. A NaN sum stays NaN.
static double series_sum(int n, int m) {
    double b = 0.0;
    for (int i = 0; i < m; i++) {
        double a = std::ldexp(1.0, -i);
        double c = std::pow(static_cast<double>(n), a);
        b = b + c;
        if (c == 1.0) {
            long long r = m - 1 - i;  // the terms still to come, every one 1.0
            for (double top = 1.0; r > 0 && !std::isnan(b);) {
                while (top <= b)
                    top *= 2.0;
                long long s = std::min(static_cast<long long>(std::ceil(top - b)), r);
                b += static_cast<double>(s);
                r -= s;
            }
            break;
        }
    }
    return b;
}

int main() {
    int n, m;
    while (read_int(n) && read_int(m)) {
        double b = series_sum(n, m);
        // b as "%.2lf\n" prints it: to_chars with fixed format and precision 2 writes the same bytes
        // (the double's exact value rounded to two decimals, a NaN as "nan" or "-nan"), without
        // printf's multi-precision conversion. The longest line, -2147483648.00, leaves room in text.
        char text[32];
        *std::to_chars(text, text + sizeof text - 1, b, std::chars_format::fixed, 2).ptr = '\0';
        put_text(text);
        put_text("\n");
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
// block. The input comes from in_fd and the output goes to out_fd, standard input and output unless
// the program gives files of its own; a read error names in_name, where the input is such a file.
static char in_block[(1 << 16) + 1], out_block[1 << 16];
static const char *in_at = in_block, *in_end = in_block;
static int out_len = 0;
static bool in_ended = false;
static int in_fd = 0, out_fd = 1;
static const char *in_name = nullptr;

// Ends the program because its input could not be read or its output could not be written: one line on
// standard error, "<program>: <what>: <reason>" ("<program>: <what>: <file>: <reason>" when a file is
// named), and exit status 1, so that a lost or cut output, or one built from a cut input, never passes
// for a complete one. The output block is not written out. The program's name is the one it was
// started by, as the C library keeps it; on Windows, the name of its .exe file without the directory
// and the ".exe"; where neither is known, the line names no program.
static void exit_on_error(const char *what, const char *file) {
    const char *reason = std::strerror(errno);
    const char *colon = file != nullptr ? ": " : "";
    file = file != nullptr ? file : "";
#ifdef __GLIBC__
    std::fprintf(stderr, "%s: %s: %s%s%s\n", program_invocation_short_name, what, file, colon, reason);
#elif defined _WIN32
    const char *name = _pgmptr;
    for (const char *p = _pgmptr; *p != '\0'; p++)
        if (*p == '\\' || *p == '/')
            name = p + 1;
    std::size_t len = std::strlen(name);
    if (len > 4 && _stricmp(name + len - 4, ".exe") == 0)
        len -= 4;
    std::fprintf(stderr, "%.*s: %s: %s%s%s\n", static_cast<int>(len), name, what, file, colon, reason);
#else
    std::fprintf(stderr, "%s: %s%s%s\n", what, file, colon, reason);
#endif
    std::exit(1);
}

// Writes out the output block. A write that fails, or that writes nothing (which gives no reason: it is
// taken as an I/O error), ends the program; one that a signal interrupts is made again. Kept out of
// line (a compiler that does not know the attribute ignores it): the calls from the loops that fill the
// block are rare, and inlined they cost the loops a few per cent.
[[gnu::noinline]] static void flush_out() {
    for (int done = 0; done < out_len;) {
        ssize_t w = write(out_fd, out_block + done, static_cast<std::size_t>(out_len - done));
        if (w > 0)
            done += static_cast<int>(w);
        else if (w == 0 || errno != EINTR) {
            if (w == 0)
                errno = EIO;
            exit_on_error("write error", nullptr);
        }
    }
    out_len = 0;
}

// Reads the next block of input once the block is used up, writing out everything written so far
// first. Returns false at the end of input, which stays the end. A read that fails (for any reason but
// a signal, whose read is made again) ends the program: a read error is never taken for the end. So
// is a read that finds no data yet on an input set not to wait (EAGAIN), as for any other reader.
static bool fill_in() {
    if (in_ended)
        return false;
    flush_out();
    ssize_t r;
    do
        r = read(in_fd, in_block, sizeof in_block - 1);
    while (r < 0 && errno == EINTR);
    if (r < 0)
        exit_on_error("read error", in_name);
    in_ended = r == 0;
    in_at = in_block;
    in_end = in_block + r;
    in_block[r] = '\n';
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
// byte after them left unread. A numeral beyond the 64-bit range is held to it, and the value keeps its
// low 32 bits, as glibc's scanf does (the C standard leaves such a numeral's value undefined, and
// other C libraries give other values). Returns false when no digit is there.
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
