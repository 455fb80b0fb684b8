// word-capitals, the literal algorithm: the first character, then every letter after a space, made upper.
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
    if (a[0] >= 'a' && a[0] <= 'z')
        a[0] = static_cast<char>(a[0] - 32);
    for (int i = 0; i < len - 1; i++)
        if (a[i] == ' ' && a[i + 1] >= 'a' && a[i + 1] <= 'z')
            a[i + 1] = static_cast<char>(a[i + 1] - 32);
    std::puts(a);
    return 0;
}
