// A property that a harness checks on every input: when it does not hold, the input is a
// finding, reported like a crash so that libFuzzer keeps it.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

inline void requireProperty(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "==property== %s\n", what);
    std::abort();
}

inline bool holdsNul(const std::string& bytes) { return bytes.find('\0') != std::string::npos; }
