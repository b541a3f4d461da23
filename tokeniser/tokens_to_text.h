// Tape image to text listing.
#pragma once
#include <string>

// Lists the image for mode 5 or 6 (any other value counts as 5). Returns 0 after
// a complete listing; on any failure prints its message on standard error and
// ends the process with status 1.
int listTapeImage(int mode, bool asciiSwitch, const std::string& imagePath,
                  const std::string& listingPath);
