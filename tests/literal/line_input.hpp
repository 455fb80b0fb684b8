// Line and character input for the literal programs, by the suite's one rule on line ends: a CR LF pair
// is one line end, as a lone LF is; a CR not followed by LF is an ordinary character. The literal
// programs read through these and through scanf, and nothing else of this suite.
#pragma once
#include <cstdio>

// Reads up to the line end, which is dropped; keeps at most cap - 1 bytes, then a NUL. Returns false
// when no line was there (End of input at once).
inline bool read_line(char *a, int cap) {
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
            a[len++] = static_cast<char>(c);
    }
    a[len] = '\0';
    return c != EOF || len > 0;
}

// Reads one character; a CR LF pair is taken as the one line-end character.
inline int read_char() {
    int c = std::getchar();
    if (c == '\r') {
        int d = std::getchar();
        if (d == '\n')
            return '\n';
        if (d != EOF)
            std::ungetc(d, stdin);
    }
    return c;
}
