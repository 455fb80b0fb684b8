// random-ten: prints ten pseudo-random numbers from 1 to 100, seeded from the clock's seconds.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

int main() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (int i = 0; i <= 9; i++)
        std::printf("%d\n", std::rand() % 100 + 1);
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "random-ten: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
