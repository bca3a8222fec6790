// A test program that cannot list its cases, for the test of the case
// runner: its failure stays its own.
#include <cstdio>

int main()
{
    std::fputs("cannot start: no display\n", stderr);
    return 3;
}
