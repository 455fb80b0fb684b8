// min-growth, the literal algorithm: N steps from 1, each taking the smaller of doubling and adding K.
#include <cstdio>

int main() {
    int N, K;
    if (std::scanf("%d", &N) != 1 || std::scanf("%d", &K) != 1)
        return 0;
    int n = 1;
    // The step counter is 64 bits wide: an int counter would overflow after the last step when N is
    // the largest Integer, where the loop must end instead.
    for (long long i = 1; i <= N; i++) {
        int a = n + n, b = n + K;
        if (a > b)
            n = b;
        else
            n = a;
    }
    std::printf("%d\n", n);
    return 0;
}
