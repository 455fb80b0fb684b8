// remainder-signs, the literal algorithm: -11 % 5, and the same plus the divisor.
#include <cstdio>

int main() {
    int a = -11, b = 5;
    std::printf("negative: %d\npositive: %d\n", a % b, (a % 5) + b);
    return 0;
}
