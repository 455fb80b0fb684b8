// line-zeros: reads a count n and then n lines, answering each line with a line holding 0.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// Stream input and output in 64 KB blocks (rules in docs/io.md), defined at the end of this file.
// The format of print, checked when the program is compiled (print, at the end of this file, says
// how); a call needs it whole, so it stands before the program's own code.
template <typename... Values>
struct Format {
    using Checked = Format;
    const char *text;
    template <std::size_t N>
    consteval Format(const char (&format)[N]) : text(format) {
        // Each value's conversion: 'd' for an integer of at most 32 bits, 'l' (%lld) for a 64-bit one.
        const char kind[] = {(Values(1) / 2 != 0 ? '\0' : sizeof(Values) <= 4 ? 'd' : sizeof(Values) == 8 ? 'l' : '\0')...,
                             '\0'};
        std::size_t next = 0;
        for (std::size_t i = 0; i + 1 < N; i++)
            if (format[i] == '%') {
                if (next == sizeof...(Values) || kind[next] == '\0' || format[i + 1] != kind[next] ||
                    (kind[next] == 'l' && (format[i + 2] != 'l' || format[i + 3] != 'd')))
                    throw "print: the format does not match its values";
                i += kind[next++] == 'l' ? 3 : 1;
            }
        if (next != sizeof...(Values))
            throw "print: the format does not match its values";
    }
};
[[gnu::noinline]] static void flush_out();
static bool read_int(int &v);
static bool read_line(char *buf, int cap);
static int read_char();
template <typename... Values>
static void print(typename Format<Values...>::Checked format, Values... values);

// Standard input is read as bytes on every platform, set up at the end of this file.

int main() {
    int n = 0;
    read_int(n);  // a count that is not a number leaves n at 0: no line is processed
    read_char();  // the one character after the count, normally its line end
    char a[100];
    // A negative count, like 0, processes no line. Once the input has ended, every line still owed is
    // answered all the same: its read finds nothing at once.
    while (n > 0) {
        n--;
        read_line(a, sizeof a);
        print("%d\n", 0);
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

// The next input byte, taken; EOF at the end of input.
static int get_byte() {
    int c = peek_byte();
    if (c != EOF)
        in_at++;
    return c;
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

// Reads one line into buf (at most cap - 1 bytes) and drops its line end; a CR LF pair is one line
// end, a lone CR an ordinary byte. The rest of an over-long line is read and discarded. Returns false
// when no line was there. The line end is looked for in the line's first 16 bytes, then with memchr
// (the line end after the block's bytes stops both); the line's bytes are copied in one move, a short
// line's as 16 bytes where the buffer and the block have them, block by block. A CR that ends a
// block is held back until the next block shows whether an LF follows it.
static bool read_line(char *buf, int cap) {
    int len = 0;
    bool any = false, held_cr = false;
    while (in_at < in_end || fill_in()) {
        any = true;
        const char *lf = in_at;
        while (*lf != '\n' && lf - in_at < 16)
            lf++;
        if (*lf != '\n')
            lf = static_cast<const char *>(std::memchr(lf, '\n', static_cast<std::size_t>(in_end - lf + 1)));
        if (held_cr && lf != in_at && len < cap - 1)
            buf[len++] = '\r';  // the CR that ended the last block was a lone one
        held_cr = lf != in_at && lf[-1] == '\r';
        int n = static_cast<int>(lf - in_at) - held_cr;
        if (n > cap - 1 - len)
            n = cap - 1 - len;
        if (n <= 16 && cap - 1 - len >= 16 && in_at + 16 <= in_block + sizeof in_block)
            std::memcpy(buf + len, in_at, 16);
        else
            std::memcpy(buf + len, in_at, static_cast<std::size_t>(n));
        len += n;
        if (lf != in_end) {
            in_at = lf + 1;
            buf[len] = '\0';
            return true;
        }
        in_at = in_end;
    }
    if (held_cr && len < cap - 1)
        buf[len++] = '\r';  // a lone CR as the last byte of the input
    buf[len] = '\0';
    return any;
}

// Reads one character; a CR LF pair counts as one character, the line end. Returns EOF at the end.
static int read_char() {
    int c = get_byte();
    if (c == '\r' && peek_byte() == '\n')
        c = get_byte();
    return c;
}

// Writes an Integer (of any width) in decimal at o, where there is room for the longest, 20 bytes, and
// returns the end of what it wrote. A single digit is written at once; a longer number's digits are
// counted, then filled in from the last: beyond 32 bits one at a time, within them two at a time in
// 32-bit arithmetic. For the first one or two digits, r / 10 (r below 100) is taken as r * 103 >> 10:
// the same quotient for every such r, and a multiplication stays fast where the compiler, taking the
// code for rarely run, would divide.
static char *write_int(char *o, long long v) {
    unsigned long long u = v < 0 ? 0 - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    if (v < 0)
        *o++ = '-';
    if (u < 10) {
        *o = static_cast<char>('0' + u);
        return o + 1;
    }
    int k = 2;
    for (unsigned long long ten = 100; k < 19 && u >= ten; ten *= 10)
        k++;
    char *end = o + k;
    for (o = end; u > 4294967295; u /= 10)
        *--o = static_cast<char>('0' + u % 10);
    unsigned x = static_cast<unsigned>(u);
    for (; x >= 100; x /= 100) {
        *--o = static_cast<char>('0' + x % 100 % 10);
        *--o = static_cast<char>('0' + x % 100 / 10);
    }
    unsigned tens = x * 103 >> 10;
    if (x >= 10)
        *--o = static_cast<char>('0' + x - tens * 10);
    *--o = static_cast<char>('0' + (x >= 10 ? tens : x));
    return end;
}

// Writes the format as printf does, each %d or %lld replaced by the next value in decimal. Every other
// byte of the format is written as it stands. The bytes go straight into the block, which is written
// out first whenever it has no room left for a number.
// The format is checked when the program is compiled: each %d takes a value of at most 32 bits, each
// %lld a 64-bit one, as in printf, and no other % may appear. A format that does not match its values,
// in count or in width, or that holds another conversion, is a compile error (Format's constructor
// throws where a constant is needed). The format's type is named Format<...>::Checked, so that the
// values alone give their types.
template <typename... Values>
static void print(typename Format<Values...>::Checked format, Values... values) {
    const long long value[] = {static_cast<long long>(values)..., 0};
    int next = 0;
    char *o = out_block + out_len;
    for (const char *f = format.text; *f != '\0'; f++) {
        if (o > out_block + sizeof out_block - 20) {
            out_len = static_cast<int>(o - out_block);
            flush_out();
            o = out_block + out_len;
        }
        if (*f == '%') {
            o = write_int(o, value[next++]);
            while (*f != 'd')  // the end of %d or %lld, the only conversions Format lets through
                f++;
        } else
            *o++ = *f;
    }
    out_len = static_cast<int>(o - out_block);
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
