// line-zeros: reads a count n and then n lines, answering each line with a line holding 0.
#include <cstdio>

// Reads past one line: up to and including its LF, which also ends a CR LF pair. The bytes of a line
// never matter, only that it was read. Returns false at End of input.
static bool skip_line() {
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') {
    }
    return c != EOF;
}

// Discards one character; a CR LF pair counts as one character (the line end).
static void skip_char() {
    if (std::getchar() == '\r') {
        int d = std::getchar();
        if (d != '\n' && d != EOF)
            std::ungetc(d, stdin);
    }
}

int main() {
    int n;
    if (std::scanf("%d", &n) != 1 || n < 0)
        return 0;  // a count that is not a number, or a negative one, processes no line
    skip_char();   // the one character after the count, normally its line end
    while (n != 0 && skip_line()) {
        n--;
        std::fputs("0\n", stdout);  // the line 0, the bytes of "%d\n" for 0 without the formatting cost
        if (std::ferror(stdout))
            return 0;  // the output is gone: stop rather than read on
    }
    // Input ended before n lines (a last line without a line end among them): each remaining count
    // still writes its line 0. n may be close to 2^31, over 4 GB of output, so the lines go out in
    // large blocks of "0\n" repeated.
    char block[1 << 16];
    for (int i = 0; i < static_cast<int>(sizeof block); i += 2) {
        block[i] = '0';
        block[i + 1] = '\n';
    }
    const int per_block = static_cast<int>(sizeof block / 2);
    while (n > 0) {
        int k = n < per_block ? n : per_block;
        if (std::fwrite(block, 2, static_cast<std::size_t>(k), stdout) != static_cast<std::size_t>(k))
            return 0;  // a failed write (closed pipe, full disk) ends the run instead of spinning
        n -= k;
    }
    return 0;
}
