// Command line of Pelquane: [-5|-6] infile outfile basfile.
#include "tokeniser/tokeniser.h"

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

int pelquaneMain(int argc, char** argv)
{
    // Stays 0, the same as -5, when no option is given.
    int mode6 = 0;
    if (argc == 5) {
        if (std::strcmp(argv[1], "-6") == 0)
            mode6 = 1;
        else if (std::strcmp(argv[1], "-5") != 0)
            return printUsage();
    } else if (argc != 4) {
        return printUsage();
    }
    // Counting back from argc finds the three names with or without an option: argv[1] to argv[3]
    // when argc is 4, argv[2] to argv[4] when it is 5.
    return convertFile(mode6, argv[argc - 3], argv[argc - 2], argv[argc - 1]);
}
