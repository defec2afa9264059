#pragma once

#include <cstdio>
#include <cstdlib>

// A property the target expects of every input. It aborts rather than throws so the fuzzer
// keeps the input, and it stays on in every build type.
inline void FuzzCheck(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
