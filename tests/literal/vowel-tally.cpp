// vowel-tally, the literal algorithm: per line, the five vowel counts, reports separated by an empty line.
#include <cstdio>
#include <cstring>

// Line input: up to the line end (LF, or a CR LF pair), which is dropped; at most cap - 1 bytes kept.
// A CR not followed by LF is an ordinary character. Returns false when no line was there.
static bool read_line(char *a, int cap) {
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
        int num1 = 0, num2 = 0, num3 = 0, num4 = 0, num5 = 0;
        if (!read_line(a, sizeof a))
            return 0;  // fewer lines than the count: not an input this model is given
        int len = static_cast<int>(std::strlen(a));
        for (int i = 0; i < len; i++) {
            if (a[i] == 'a')
                num1++;
            if (a[i] == 'e')
                num2++;
            if (a[i] == 'i')
                num3++;
            if (a[i] == 'o')
                num4++;
            if (a[i] == 'u')
                num5++;
        }
        std::printf("a:%d\n", num1);
        std::printf("e:%d\n", num2);
        std::printf("i:%d\n", num3);
        std::printf("o:%d\n", num4);
        std::printf("u:%d\n", num5);
        if (n != 0)
            std::printf("\n");
    }
    return 0;
}
