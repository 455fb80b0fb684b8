// count-formula, the literal algorithm: one number, the count by the formula of its parity.
#include <cstdio>

int main() {
    int n, a, i;
    std::scanf("%d", &n);
    if (n & 1) {
        a = (n + 1) / 2 - 1;
        i = (n - 1) * a + n;
    } else {
        a = n / 2 - 1;
        i = n * (a + 1);
    }
    std::printf("%d", i);
    return 0;
}
