// Random BASIC programs for the round-trip property and the benchmark. They use
// only texts that the listing gives back unchanged: characters outside ASCII
// only inside strings, DATA items and comments, and numbers in the forms the
// listing prints.
#pragma once
#include "tokeniser/basic_mode.h"

#include <random>
#include <string>

// In mode 6 also apostrophe comments. Shift_JIS text; line ends LF or CR LF.
std::string generateProgram(std::mt19937& rng, BasicMode mode, int lines);
