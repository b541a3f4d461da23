// Command line of Dusmorin: [-5|-6|-a]... infile outfile.
#include "tokeniser/tokeniser.h"
#include "tokeniser/tokens_to_text.h"

#include <cstdio>
#include <cstring>

namespace {

// Returns the failure status, so that callers can print the usage and leave in one statement.
int printUsage()
{
    std::fputs("Dusmorin version 0.3 : usage\n", stderr);
    std::fputs("  Dusmorin [-56] [-a] infile outfile\n", stderr);
    return 1;
}

} // namespace

// The last two arguments are always the paths and the ones before them options. With "-6 -a in
// out", argc is 5 and the loop visits only 1 and 2. A later mode option overrides an earlier one.
int dusmorinMain(int argc, char** argv)
{
    if (argc < 3)
        return printUsage();
    int mode = 5;
    bool asciiSwitch = false;
    for (int i = 1; i < argc - 2; ++i) {
        if (std::strcmp(argv[i], "-5") == 0)
            mode = 5;
        else if (std::strcmp(argv[i], "-6") == 0)
            mode = 6;
        else if (std::strcmp(argv[i], "-a") == 0)
            asciiSwitch = true;
        else
            return printUsage();
    }
    return listTapeImage(mode, asciiSwitch, argv[argc - 2], argv[argc - 1]);
}
