/*
 * Flushes cout before stdout, whose buffer may receive cout's text, and combines their errors.
 */
#include "files/standard_output.h"

#include <cstdio>
#include <iostream>

bool standardOutputFailed()
{
    std::cout.flush();
    const bool failed = !std::cout.good();
    return std::fflush(stdout) != 0 || std::ferror(stdout) || failed;
}
