// BASIC text to a tape image.
#pragma once
#include "tokeniser/basic_mode.h"

#include <string>

struct TokeniseResult {
    bool ok = false;
    std::string image;    // the whole tape image, when ok
    std::string message;  // otherwise what went wrong, e.g. "Illegal line number found in"
    int lineNumber = 0;   // and the line number printed after the message
};

// Tokenises BASIC text (Shift_JIS) into a tape image named programName. Stops at the
// first fault.
TokeniseResult tokeniseText(const std::string& text, BasicMode mode, const std::string& programName);
