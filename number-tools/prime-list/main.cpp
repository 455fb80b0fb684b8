// prime-list: prints the primes from 3 to 1000 on one line, each followed by a space.
#include <cstdio>

int main() {
    for (int i = 3; i <= 1000; i++) {
        // n counts the trial divisors 2 to i - 1 that leave a remainder: i is prime when all i - 2 do.
        int n = 0;
        for (int j = 2; j < i; j++)
            if (i % j != 0)
                n++;
        if (n == i - 2)
            std::printf("%d ", i);
    }
    return 0;
}
