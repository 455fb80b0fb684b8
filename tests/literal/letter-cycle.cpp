// letter-cycle, the literal algorithm: K, M, S and W counted in either case, dealt out in passes.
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
    static char a[10000];
    int num1 = 0, num2 = 0, num3 = 0, num4 = 0;
    read_line(a, sizeof a);
    int len = static_cast<int>(std::strlen(a));
    for (int i = 0; i < len; i++) {
        if (a[i] == 'k' || a[i] == 'K')
            num1++;
        else if (a[i] == 'm' || a[i] == 'M')
            num2++;
        else if (a[i] == 's' || a[i] == 'S')
            num3++;
        else if (a[i] == 'w' || a[i] == 'W')
            num4++;
    }
    while (num1 != 0 || num2 != 0 || num3 != 0 || num4 != 0) {
        if (num1 > 0) {
            std::putchar('K');
            num1--;
        }
        if (num2 > 0) {
            std::putchar('M');
            num2--;
        }
        if (num3 > 0) {
            std::putchar('S');
            num3--;
        }
        if (num4 > 0) {
            std::putchar('W');
            num4--;
        }
    }
    return 0;
}
