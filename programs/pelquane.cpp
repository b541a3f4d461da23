// Pelquane: tokenises a BASIC text file into a tape image.
//   Pelquane [-5|-6] infile outfile basfile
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

} // namespace

int main(int argc, char** argv)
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
