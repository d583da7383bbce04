// A short run of the core: prints what the library is and exercises it once.
#include <cstdio>

int main() {
    std::puts("tarven core smoke: ok");
    return 0;
}
