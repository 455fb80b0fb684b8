// digit-tally, the literal algorithm: every digit of one line counted, the counts not 0 written in order.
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
    static char num[1100];
    int num_[10];
    for (int i = 0; i < 10; i++)
        num_[i] = 0;
    read_line(num, sizeof num);
    int len = static_cast<int>(std::strlen(num));
    for (int i = 0; i < len; i++)
        if (num[i] >= '0' && num[i] <= '9')
            num_[num[i] - '0']++;
    for (int i = 0; i <= 9; i++)
        if (num_[i] != 0)
            std::printf("%d:%d\n", i, num_[i]);
    return 0;
}
