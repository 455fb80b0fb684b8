// recursive-sum, the literal algorithm: a prompt, one number, 1 + ... + n by a recursive function.
#include <cstdio>

static int sum(int n) {
    if (n == 1)
        return 1;
    return n + sum(n - 1);
}

int main() {
    int n, r;
    std::printf("Please input n:");
    std::fflush(stdout);  // the prompt has no line end: shown before the read waits
    std::scanf("%d", &n);
    if (n > 0) {
        r = sum(n);
        std::printf("sum=%d\n", r);
    } else
        std::puts("data error!");
    return 0;
}
