// Line input through stdio by the suite's rules, for the programs that read one line and answer it.
// Each such program holds a copy of what follows the includes, written by tools/copy-functions at the
// end of its main.cpp and announced at its top by the line below and the declaration.
// Announced as: Line input by the suite's rules (a CR LF pair is one line end), defined at the end of this file.
#include <cstdio>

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
