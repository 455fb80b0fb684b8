// digit-tally: reads one line and prints how often each decimal digit occurs in it.
#include <cerrno>
#include <cstdio>
#include <cstring>

// Line input by the suite's rules (a CR LF pair is one line end), defined at the end of this file.
static bool read_line(char *buf, int cap);

// Standard input is read as bytes on every platform, set up at the end of this file.

int main() {
    char num[1100];
    int num_[10] = {0};
    read_line(num, sizeof num);  // no line at all leaves num empty: no digit, no output
    int len = static_cast<int>(std::strlen(num));
    for (int i = 0; i < len; i++)
        if (num[i] >= '0' && num[i] <= '9')
            num_[num[i] - '0']++;
    for (int i = 0; i <= 9; i++)
        if (num_[i] != 0)
            std::printf("%d:%d\n", i, num_[i]);
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "digit-tally: write error: %s\n", std::strerror(errno));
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
