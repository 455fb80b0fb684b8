// slogan: prints "I'm gonna WIN!" three times, the last one without a line end.
#include <cerrno>
#include <cstdio>
#include <cstring>

int main() {
    for (int i = 0; i <= 2; i++) {
        if (i == 2)
            std::fputs("I'm gonna WIN!", stdout);
        else
            std::puts("I'm gonna WIN!");
    }
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "slogan: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
