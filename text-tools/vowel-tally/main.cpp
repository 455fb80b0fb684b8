// vowel-tally: reads a count n and n lines, and prints how often each lowercase vowel occurs per line.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// Stream input and output in 64 KB blocks (rules in docs/io.md), defined at the end of this file.
static void flush_out();
static int peek_byte();
static bool read_int(int &v);
static bool read_line(char *buf, int cap);
static int read_char();
template <typename... Values>
static void print(const char *format, Values... values);

// Standard input is read as bytes on every platform, set up at the end of this file.

int main() {
    int n = 0;
    read_int(n);  // a count that is not a number leaves n at 0: no line is processed
    read_char();  // the one character after the count, normally its line end
    char a[100];
    // A negative count, like 0, processes no line.
    while (n > 0) {
        n--;
        int num1 = 0, num2 = 0, num3 = 0, num4 = 0, num5 = 0;
        if (!read_line(a, sizeof a))
            break;  // input ended before n lines: the run ends after the last full report
        int len = static_cast<int>(std::strlen(a));
        for (int i = 0; i < len; i++) {
            if (a[i] == 'a')
                num1++;
            else if (a[i] == 'e')
                num2++;
            else if (a[i] == 'i')
                num3++;
            else if (a[i] == 'o')
                num4++;
            else if (a[i] == 'u')
                num5++;
        }
        print("a:%d\n", num1);
        print("e:%d\n", num2);
        print("i:%d\n", num3);
        print("o:%d\n", num4);
        print("u:%d\n", num5);
        // The empty line goes between two reports; when the input has ended there is no next one.
        if (n != 0 && peek_byte() != EOF)
            print("\n");
    }
    flush_out();
    return 0;
}

// ---- Copied from tools/functions/stream.cpp by tools/copy-functions: edit the master, not this copy. ----

// Input is read and output written in blocks of 64 KB. Before the program waits for more input,
// everything written so far goes out: at a terminal each answer and prompt shows before the next case
// is typed, while into a file or a pipe the output leaves in full blocks.
static char in_block[1 << 16], out_block[1 << 16];
static int in_len = 0, in_at = 0, out_len = 0;
static bool in_ended = false;

// Ends the program because its output could not be written (no space left, an I/O error, a reader that
// has gone while SIGPIPE is ignored): one line on standard error, "<program>: write error: <reason>",
// and exit status 1, so that a lost or cut output never passes for a complete one. The program's name
// is the one it was started by, as the C library keeps it; on Windows, the name of its .exe file without
// the directory and the ".exe"; where neither is known, the line names no program.
static void exit_on_write_error() {
    const char *reason = std::strerror(errno);
#ifdef __GLIBC__
    std::fprintf(stderr, "%s: write error: %s\n", program_invocation_short_name, reason);
#elif defined _WIN32
    const char *name = _pgmptr;
    for (const char *p = _pgmptr; *p != '\0'; p++)
        if (*p == '\\' || *p == '/')
            name = p + 1;
    std::size_t len = std::strlen(name);
    if (len > 4 && _stricmp(name + len - 4, ".exe") == 0)
        len -= 4;
    std::fprintf(stderr, "%.*s: write error: %s\n", static_cast<int>(len), name, reason);
#else
    std::fprintf(stderr, "write error: %s\n", reason);
#endif
    std::exit(1);
}

// Writes out the output block; a write that fails ends the program.
static void flush_out() {
    for (int done = 0; done < out_len;) {
        ssize_t w = write(1, out_block + done, static_cast<std::size_t>(out_len - done));
        if (w > 0)
            done += static_cast<int>(w);
        else if (errno != EINTR)
            exit_on_write_error();
    }
    out_len = 0;
}

// The next input byte, left in place; EOF at the end of input (which stays the end).
static int peek_byte() {
    if (in_at == in_len && !in_ended) {
        flush_out();
        ssize_t r;
        do
            r = read(0, in_block, sizeof in_block);
        while (r < 0 && errno == EINTR);
        in_ended = r <= 0;
        in_len = r > 0 ? static_cast<int>(r) : 0;
        in_at = 0;
    }
    return in_at < in_len ? static_cast<unsigned char>(in_block[in_at]) : EOF;
}

// The next input byte, taken; EOF at the end of input.
static int get_byte() {
    int c = peek_byte();
    if (c != EOF)
        in_at++;
    return c;
}

// Reads an Integer as scanf's "%d" does: white space skipped, an optional sign, decimal digits, the
// byte after them left unread. As this platform's scanf does, a numeral beyond the 64-bit range is held
// to it, and the value keeps its low 32 bits. Returns false when no digit is there.
static bool read_int(int &v) {
    int c = get_byte();
    while (c == ' ' || (c >= '\t' && c <= '\r'))
        c = get_byte();
    bool negative = c == '-';
    if (c == '-' || c == '+')
        c = get_byte();
    if (c < '0' || c > '9') {
        if (c != EOF)
            in_at--;
        return false;
    }
    const unsigned long long limit = negative ? 1ULL << 63 : (1ULL << 63) - 1;
    unsigned long long u = 0;
    for (; c >= '0' && c <= '9'; c = get_byte())
        u = u > (limit - static_cast<unsigned>(c - '0')) / 10 ? limit : u * 10 + static_cast<unsigned>(c - '0');
    if (c != EOF)
        in_at--;
    v = static_cast<int>(negative ? 0 - u : u);
    return true;
}

// Reads one line into buf (at most cap - 1 bytes) and drops its line end; a CR LF pair is one line
// end, a lone CR an ordinary byte. The rest of an over-long line is read and discarded. Returns false
// when no line was there.
static bool read_line(char *buf, int cap) {
    int len = 0, c;
    while ((c = get_byte()) != EOF && c != '\n') {
        if (c == '\r' && peek_byte() == '\n') {
            get_byte();
            break;
        }
        if (len < cap - 1)
            buf[len++] = static_cast<char>(c);
    }
    buf[len] = '\0';
    return c != EOF || len > 0;
}

// Reads one character; a CR LF pair counts as one character, the line end. Returns EOF at the end.
static int read_char() {
    int c = get_byte();
    if (c == '\r' && peek_byte() == '\n')
        c = get_byte();
    return c;
}

// Writes one byte; a string; an Integer (of any width) in decimal.
static void put_byte(char c) {
    if (out_len == static_cast<int>(sizeof out_block))
        flush_out();
    out_block[out_len++] = c;
}

static void put_int(long long v) {
    unsigned long long u = v < 0 ? 0 - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    char digits[20];
    int k = 0;
    do
        digits[k++] = static_cast<char>('0' + u % 10);
    while ((u /= 10) != 0);
    if (v < 0)
        put_byte('-');
    while (k > 0)
        put_byte(digits[--k]);
}

// Writes the format as printf does, each %d replaced by the next value in decimal (an int or a 64-bit
// value alike). Every other byte of the format is written as it stands.
template <typename... Values>
static void print(const char *format, Values... values) {
    const long long value[] = {static_cast<long long>(values)..., 0};
    int next = 0;
    for (const char *f = format; *f != '\0'; f++) {
        if (f[0] == '%' && f[1] == 'd') {
            put_int(value[next++]);
            f++;
        } else
            put_byte(*f);
    }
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
