// case-swap, the literal algorithm: one line, the case of every ASCII letter swapped in place.
#include <cstdio>
#include <cstring>

#include "line_input.hpp"  // read_line, read_char: a CR LF pair is one line end

int main() {
    char a[100];
    read_line(a, sizeof a);
    int len = static_cast<int>(std::strlen(a));
    for (int i = 0; i < len; i++) {
        if (a[i] >= 'a' && a[i] <= 'z')
            a[i] = static_cast<char>(a[i] - 32);
        else if (a[i] >= 'A' && a[i] <= 'Z')
            a[i] = static_cast<char>(a[i] + 32);
    }
    std::puts(a);
    return 0;
}
