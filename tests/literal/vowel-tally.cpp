// vowel-tally, the literal algorithm: per line, the five vowel counts, reports separated by an empty line.
#include <cstdio>
#include <cstring>

#include "line_input.hpp"  // read_line, read_char: a CR LF pair is one line end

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
