// digit-reverse, the literal algorithm: a prompt line, one number, its magnitude's hundreds, tens and ones
// put together the other way round.
#include <cstdio>
#include <cstdlib>

int main() {
    int n, b, s, g;
    std::puts("Input x:");
    std::scanf("%d", &n);
    n = std::abs(n);
    b = n / 100;
    s = (n % 100) / 10;
    g = (n % 100) % 10;
    std::printf("y=%d\n", g * 100 + s * 10 + b);
    return 0;
}
