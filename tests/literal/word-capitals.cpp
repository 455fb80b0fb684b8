// word-capitals, the literal algorithm: the first character, then every letter after a space, made upper.
#include <cstdio>
#include <cstring>

#include "line_input.hpp"  // read_line, read_char: a CR LF pair is one line end

int main() {
    char a[100];
    read_line(a, sizeof a);
    int len = static_cast<int>(std::strlen(a));
    if (a[0] >= 'a' && a[0] <= 'z')
        a[0] = static_cast<char>(a[0] - 32);
    for (int i = 0; i < len - 1; i++)
        if (a[i] == ' ' && a[i + 1] >= 'a' && a[i + 1] <= 'z')
            a[i + 1] = static_cast<char>(a[i + 1] - 32);
    std::puts(a);
    return 0;
}
