/*
 * Hands the command line to tambrelMain and exits with its result.
 */
#include "tapeconv/converter_driver.h"

int main(int argc, char** argv)
{
    return tambrelMain(argc, argv);
}
