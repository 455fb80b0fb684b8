// digit-speller, the literal algorithm: every digit of one line written as its syllable, a minus as fu.
#include <cstdio>
#include <cstring>

#include "line_input.hpp"  // read_line, read_char: a CR LF pair is one line end

int main() {
    const char num[10][10] = {"ling", "yi", "er", "san", "si", "wu", "liu", "qi", "ba", "jiu"};
    char n[1000];
    read_line(n, sizeof n);
    int len = static_cast<int>(std::strlen(n));
    bool negative = n[0] == '-';
    for (int i = 0; i < len; i++) {
        if (negative) {
            if (i == 0)
                std::printf("fu");
            else
                std::printf(" %s", num[n[i] - 48]);
        } else if (i == 0)
            std::printf("%s", num[n[i] - 48]);
        else
            std::printf(" %s", num[n[i] - 48]);
    }
    return 0;
}
