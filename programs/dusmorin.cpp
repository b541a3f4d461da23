/*
 * Hands the command line to dusmorinMain and exits with its result.
 */
#include "tokeniser/tokeniser.h"

int main(int argc, char** argv)
{
    return dusmorinMain(argc, argv);
}
