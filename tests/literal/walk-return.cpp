// walk-return, the literal algorithm: n characters read with "%c", the last step back at the start kept.
// A CR LF pair is one line end: a "%c" that meets it takes the pair as the one character '\n'.
#include <cstdio>

int main() {
    int n, x = 0, y = 0, b = 0;
    char a;
    if (std::scanf("%d", &n) != 1)
        n = 0;
    for (int i = 1; i <= n; i++) {
        if (std::scanf("%c", &a) != 1)
            break;
        if (a == '\r') {
            int d = std::getchar();
            if (d == '\n')
                a = '\n';
            else if (d != EOF)
                std::ungetc(d, stdin);
        }
        if (a == 'U')
            y++;
        else if (a == 'D')
            y--;
        else if (a == 'L')
            x--;
        else if (a == 'R')
            x++;
        else
            continue;
        if (x == 0 && y == 0)
            b = i;
    }
    if (b == 0)
        std::printf("0");
    else
        std::printf("%d", b);
    return 0;
}
