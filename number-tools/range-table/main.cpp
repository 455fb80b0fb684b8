// range-table: prints the closed range n..m five right-aligned values per row, then its sum.
#include <cerrno>
#include <cstdio>
#include <cstring>

int main() {
    int n = 0, m = 0;
    if (std::scanf("%d %d", &n, &m) != 2)
        return 0;  // fewer than two numbers: no range, nothing is written
    // The counter is 64-bit so a range ending at the largest Integer ends, and the sum is 64-bit
    // so a range whose total leaves the Integer range prints its exact value.
    long long sum = 0;
    int num = 0;
    for (long long i = n; i <= m; i++) {
        sum += i;
        num++;
        std::printf("%5d", static_cast<int>(i));
        if (num == 5) {
            num = 0;
            std::putchar('\n');
            if (std::ferror(stdout))
                break;  // the output is gone (a closed pipe, a full disk): no one reads the rows to come
        }
    }
    if (num != 0)
        std::putchar('\n');
    std::printf("Sum = %lld\n", sum);
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "range-table: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
