// case-swap, the literal algorithm: one line, the case of every ASCII letter swapped in place.
#include <cstdio>
#include <cstring>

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

int main() {
    char a[100];
    read_line(a, sizeof a);
    int len = static_cast<int>(std::strlen(a));
    for (int i = 0; i < len; i++) {
        if (a[i] >= 'a' && a[i] <= 'z')
            a[i] = static_cast<char>(a[i] - 32);
        else if (a[i] >= 'A' && a[i] <= 'Z')
            a[i] = static_cast<char>(a[i] + 32);
    }
    std::puts(a);
    return 0;
}
