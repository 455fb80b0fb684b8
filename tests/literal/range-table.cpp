// range-table, the literal algorithm: every value from n to m in columns of five, then their sum.
#include <cstdio>

int main() {
    int n, m, sum, num;
    std::scanf("%d %d", &n, &m);
    sum = 0;
    num = 0;
    for (int i = n; i <= m; i++) {
        sum += i;
        num++;
        std::printf("%5d", i);
        if (num == 5) {
            num = 0;
            std::printf("\n");
        }
    }
    if (num != 0)
        std::printf("\n");
    std::printf("Sum = %d\n", sum);
    return 0;
}
