// digit-check, the literal algorithm: two numbers derived from one line, written, then whether the first
// is divisible by the second. The derivation is free; this one takes the sum of the digits as the first
// number and the line's length plus one as the second, which is never 0.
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
    char a[1000];
    std::memset(a, 0, sizeof a);
    int num = 0, num1 = 0;
    read_line(a, sizeof a);
    int len = static_cast<int>(std::strlen(a));
    for (int i = 0; i < len; i++)
        if (a[i] >= '0' && a[i] <= '9')
            num += a[i] - '0';
    num1 = len + 1;
    std::printf("%d %d", num, num1);
    if (num % num1 == 0)
        std::printf("Yes");
    else
        std::printf("No");
    return 0;
}
