// Pelquane: tokenises a BASIC text file into a tape image.
//   Pelquane [-5|-6] infile outfile basfile
#include "programs/out_of_memory.h"
#include "programs/tape_files.h"

#include <cstdio>
#include <cstring>

namespace {

int printUsage()
{
    std::fputs("Pelquane version 0.9 : usage\n", stderr);
    std::fputs("  Pelquane [-56] infile outfile basfile\n", stderr);
    return 1;
}

int run(int argc, char** argv)
{
    BasicMode mode = BasicMode::mode5;
    if (argc == 5) {
        if (std::strcmp(argv[1], "-6") == 0)
            mode = BasicMode::mode6;
        else if (std::strcmp(argv[1], "-5") != 0)
            return printUsage();
    } else if (argc != 4) {
        return printUsage();
    }
    return convertFile(mode, argv[argc - 3], argv[argc - 2], argv[argc - 1]);
}

// Reading and tokenising report the memory running out themselves; this is their message for
// an allocation anywhere else.
const char* outOfMemoryMessage() { return "Memory allocation error! 0\n"; }

} // namespace

// 0 once the whole output is in place, 1 for any failure.
int main(int argc, char** argv)
{
    return runEndingWithStatusOneWhenMemoryRunsOut(run, argc, argv, outOfMemoryMessage);
}
