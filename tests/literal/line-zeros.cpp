// line-zeros, the literal algorithm: a count, one discarded character, then a line 0 per line read.
#include <cstdio>

// Line input: up to the line end (LF, or a CR LF pair), which is dropped; at most cap - 1 bytes kept.
// A CR not followed by LF is an ordinary character.
static void read_line(char *a, int cap) {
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
}

// Character input: one character, a CR LF pair taken as the one line-end character.
static int read_char() {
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

int main() {
    int n;
    char a[100];
    if (std::scanf("%d", &n) != 1)
        return 0;
    read_char();
    while (n > 0) {
        n--;
        read_line(a, sizeof a);
        std::printf("%d\n", 0);
    }
    return 0;
}
