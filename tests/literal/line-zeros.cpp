// line-zeros, the literal algorithm: a count, one discarded character, then a line 0 per line read.
#include <cstdio>

#include "line_input.hpp"  // read_line, read_char: a CR LF pair is one line end

int main() {
    int n;
    char a[100];
    if (std::scanf("%d", &n) != 1)
        return 0;
    read_char();
    while (n > 0) {
        n--;
        read_line(a, sizeof a);
        std::printf("%d\n", 0);
    }
    return 0;
}
