// digit-check, the literal algorithm: two numbers derived from one line, written, then whether the first
// is divisible by the second. The derivation is free; this one takes the sum of the digits as the first
// number and the line's length plus one as the second, which is never 0.
#include <cstdio>
#include <cstring>

#include "line_input.hpp"  // read_line, read_char: a CR LF pair is one line end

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
