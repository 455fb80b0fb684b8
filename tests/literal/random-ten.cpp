// random-ten, the literal algorithm: the generator seeded with the time, ten values rand() % 100 + 1.
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (int i = 0; i <= 9; i++)
        std::printf("%d\n", std::rand() % 100 + 1);
    return 0;
}
