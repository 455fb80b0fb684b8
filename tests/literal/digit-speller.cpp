// digit-speller, the literal algorithm: every digit of one line written as its syllable, a minus as fu.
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
    const char num[10][10] = {"ling", "yi", "er", "san", "si", "wu", "liu", "qi", "ba", "jiu"};
    char n[1000];
    read_line(n, sizeof n);
    int len = static_cast<int>(std::strlen(n));
    bool negative = n[0] == '-';
    for (int i = 0; i < len; i++) {
        if (negative) {
            if (i == 0)
                std::printf("fu");
            else
                std::printf(" %s", num[n[i] - 48]);
        } else if (i == 0)
            std::printf("%s", num[n[i] - 48]);
        else
            std::printf(" %s", num[n[i] - 48]);
    }
    return 0;
}
