// The tape-image files of Pelquane, Dusmorin and Vellisk's -o: the input read whole, the
// conversion in memory, and the output put in place only once the whole conversion worked.
// Each failure prints its message on standard error and returns 1, leaving an earlier
// file of the output's name as it was; 0 once the whole output is in place.
#pragma once
#include "tokeniser/basic_mode.h"

#include <string>

// The tape image of a BASIC text file.
int convertFile(BasicMode mode, const std::string& textPath, const std::string& tapePath,
                const std::string& programName);

// As convertFile, for text that the caller has read already: the image is that of these
// bytes, however the input was given (a pipe can be read only once).
int convertText(BasicMode mode, const std::string& text, const std::string& tapePath,
                const std::string& programName);

// The text listing of a tape image file.
int listTapeImage(BasicMode mode, bool asciiSwitch, const std::string& imagePath,
                  const std::string& listingPath);
