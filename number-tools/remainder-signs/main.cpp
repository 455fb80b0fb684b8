// remainder-signs: prints -11 % 5 (the dividend's sign) and the positive remainder beside it.
#include <cerrno>
#include <cstdio>
#include <cstring>

int main() {
    int a = -11;
    int b = 5;
    std::printf("negative: %d\npositive: %d\n", a % b, (a % 5) + b);
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "remainder-signs: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
