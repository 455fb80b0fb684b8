// letter-cycle, the literal algorithm: K, M, S and W counted in either case, dealt out in passes.
#include <cstdio>
#include <cstring>

#include "line_input.hpp"  // read_line, read_char: a CR LF pair is one line end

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
