// Tape image to text listing.
#pragma once
#include "tokeniser/basic_mode.h"

#include <string>

struct ListingResult {
    bool ok = false;
    std::string listing;  // the whole listing, when ok
    std::string message;  // otherwise what went wrong: "EOF reached"
    int lineNumber = 0;   // and the line number printed after the message
};

// Lists the image; with the ASCII switch printable ASCII comes out as single bytes.
// Fails when the image ends before its zero link.
ListingResult listImage(const std::string& image, BasicMode mode, bool asciiSwitch);
