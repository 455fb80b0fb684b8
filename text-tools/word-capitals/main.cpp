// word-capitals: reads one line and writes it back with each word's first lowercase letter capitalised.
#include <cerrno>
#include <cstdio>
#include <cstring>

// Line input by the suite's rules (a CR LF pair is one line end), defined at the end of this file.
static bool read_line(char *buf, int cap);

// Standard input is read as bytes on every platform, set up at the end of this file.

int main() {
    char a[100] = {};  // all NULs: the line read into it is a string whatever happens
    read_line(a, sizeof a);  // no line at all leaves a empty: it is answered like an empty line
    int len = static_cast<int>(std::strlen(a));
    if (a[0] >= 'a' && a[0] <= 'z')
        a[0] = static_cast<char>(a[0] - 32);
    // A word starts only after a space: a tab or punctuation before a letter does not count.
    for (int i = 0; i < len - 1; i++)
        if (a[i] == ' ' && a[i + 1] >= 'a' && a[i + 1] <= 'z')
            a[i + 1] = static_cast<char>(a[i + 1] - 32);
    std::printf("%s\n", a);
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "word-capitals: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

// ---- Copied from tools/functions/stdio_line.cpp by tools/copy-functions: edit the master, not this copy. ----

// Reads one line into buf (at most cap - 1 bytes) and drops its line end; a CR LF pair is one
// line end. The rest of an over-long line is read and discarded. Returns false when no line was there.
static bool read_line(char *buf, int cap) {
    int len = 0, c;
    while ((c = std::getchar()) != EOF && c != '\n') {
        if (c == '\r') {
            int d = std::getchar();
            if (d == '\n')
                break;
            if (d != EOF)
                std::ungetc(d, stdin);
        }
        if (len < cap - 1)
            buf[len++] = static_cast<char>(c);
    }
    buf[len] = '\0';
    return c != EOF || len > 0;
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
