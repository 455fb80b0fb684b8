// digit-tally, the literal algorithm: every digit of one line counted, the counts not 0 written in order.
#include <cstdio>
#include <cstring>

#include "line_input.hpp"  // read_line, read_char: a CR LF pair is one line end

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
