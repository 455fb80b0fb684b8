// prime-list: prints the primes from 3 to 1000 on one line, each followed by a space.
#include <cerrno>
#include <cstdio>
#include <cstring>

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
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "prime-list: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
