// twos-share, the literal algorithm: the share of the digit 2 among the digits, times the sign and parity
// factors, in percent.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main() {
    char num[52];
    int num_2 = 0;
    double n1 = 1.0, n2 = 1.0;
    std::scanf("%51s", num);
    int num_ = std::atoi(num);
    int len = static_cast<int>(std::strlen(num));
    int start = 0;
    if (num[0] == '-') {
        n1 += 0.5;
        len--;
        start = 1;
    }
    if ((num_ & 1) == 0)
        n2 += 1.0;
    for (int i = start; i < start + len; i++)
        if (num[i] == '2')
            num_2++;
    double re = static_cast<double>(num_2) / len * n1 * n2 * 100.0;
    std::printf("%.2f%%", re);
    return 0;
}
