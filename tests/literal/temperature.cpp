// temperature, the literal algorithm: Fahrenheit to Celsius in Integer arithmetic, cut toward zero.
#include <cstdio>

int main() {
    int f, c;
    std::scanf("%d", &f);
    c = (5 * (f - 32)) / 9;
    std::printf("Celsius = %d\n", c);
    return 0;
}
