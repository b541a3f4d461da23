// Dusmorin: lists a tape image back as text.
//   Dusmorin [-5|-6|-a]... infile outfile
#include "programs/out_of_memory.h"
#include "programs/tape_files.h"

#include <cstdio>
#include <cstring>

namespace {

int printUsage()
{
    std::fputs("Dusmorin version 0.3 : usage\n", stderr);
    std::fputs("  Dusmorin [-56] [-a] infile outfile\n", stderr);
    return 1;
}

int run(int argc, char** argv)
{
    if (argc < 3)
        return printUsage();
    BasicMode mode = BasicMode::mode5;
    bool asciiSwitch = false;
    for (int i = 1; i < argc - 2; ++i) {
        if (std::strcmp(argv[i], "-5") == 0)
            mode = BasicMode::mode5;
        else if (std::strcmp(argv[i], "-6") == 0)
            mode = BasicMode::mode6;
        else if (std::strcmp(argv[i], "-a") == 0)
            asciiSwitch = true;
        else
            return printUsage();
    }
    return listTapeImage(mode, asciiSwitch, argv[argc - 2], argv[argc - 1]);
}

// Reading and listing report the memory running out themselves; this is their message for
// an allocation anywhere else.
const char* outOfMemoryMessage() { return "Memory allocation error! 0\n"; }

} // namespace

// 0 once the whole output is in place, 1 for any failure.
int main(int argc, char** argv)
{
    return runEndingWithStatusOneWhenMemoryRunsOut(run, argc, argv, outOfMemoryMessage);
}
