// slogan, the literal algorithm: the sentence three times, the last without a line end.
#include <cstdio>

int main() {
    for (int i = 0; i <= 2; i++) {
        if (i == 2)
            std::printf("I'm gonna WIN!");
        else
            std::puts("I'm gonna WIN!");
    }
    return 0;
}
