// abs-sort: prints each case's values ordered by absolute value, largest first.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

// Stream input and output in 64 KB blocks (rules in docs/io.md), defined at the end of this file.
static void flush_out();
static bool read_int(int &v);
template <typename... Values>
static void print(const char *format, Values... values);

// Standard input is read as bytes on every platform, set up at the end of this file.

// Orders the values by absolute value, largest first, equal absolute values in input order: what
// exchanging neighbours while the left one's absolute value is strictly smaller gives, since that
// never exchanges two values of equal absolute value. A counting sort gets there in three passes over
// the values instead of n: each pass orders them by one 11-bit digit of the absolute value, from the
// lowest digit to the highest, and keeps the order of values with equal digits, so after the last
// pass they are ordered by the whole absolute value and equal ones are still in input order. The
// absolute value is 64-bit: the smallest Integer's, 2147483648, is larger than any other.
static void sort_by_absolute_value(std::vector<int> &s) {
    const int digits = 2048;
    std::vector<int> sorted(s.size());
    for (int shift : {0, 11, 22}) {
        auto digit = [shift](int v) { return std::llabs(static_cast<long long>(v)) >> shift & (digits - 1); };
        int count[digits] = {}, place[digits];
        for (int v : s)
            count[digit(v)]++;
        // The values of the largest digit go first; those of each smaller digit follow.
        for (int d = digits - 1, at = 0; d >= 0; at += count[d--])
            place[d] = at;
        for (int v : s)
            sorted[place[digit(v)]++] = v;
        s.swap(sorted);
    }
}

int main() {
    // The values of a case are kept as they arrive, so a count above 999 is processed in full, with
    // memory in proportion to the values actually given.
    std::vector<int> s;
    int n;
    while (read_int(n) && n != 0) {
        s.clear();
        for (int i = 1; i <= n; i++) {
            int v;
            if (!read_int(v)) {
                flush_out();
                return 0;  // a case cut short by the end of input or a non-number ends the run, unprinted
            }
            s.push_back(v);
        }
        sort_by_absolute_value(s);
        // A negative count reads nothing and prints an empty line.
        for (int i = 1; i <= n; i++)
            print(i == 1 ? "%d" : " %d", s[i - 1]);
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
