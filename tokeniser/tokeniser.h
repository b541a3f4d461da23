// Public entries of the BASIC tokeniser: the text-to-tokens conversion that
// Vellisk calls for its tape-image output, and the mains of Pelquane and Dusmorin.
#pragma once
#include <string>

// Writes the tape image of a BASIC text file: mode 0 tokenises for mode 5, any
// other value for mode 6. Returns 0 once the whole image is written and both
// files are closed; on any failure prints its message on standard error and
// ends the process with status 1. One conversion per process.
int convertFile(int mode, const std::string& textPath, const std::string& tapePath,
                const std::string& programName);

int pelquaneMain(int argc, char** argv);
int dusmorinMain(int argc, char** argv);
