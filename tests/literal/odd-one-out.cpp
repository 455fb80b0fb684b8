// odd-one-out, the literal algorithm: four values, four independent tests, each printing its letter.
#include <cstdio>

int main() {
    int A, B, C, D;
    std::scanf("%d", &A);
    std::scanf("%d", &B);
    std::scanf("%d", &C);
    std::scanf("%d", &D);
    if (A == B && B == C)
        std::putchar('D');
    if (A == B && B == D)
        std::putchar('C');
    if (A == C && C == D)
        std::putchar('B');
    if (B == C && C == D)
        std::putchar('A');
    return 0;
}
