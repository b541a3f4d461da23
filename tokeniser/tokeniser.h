// Public entries of the BASIC tokeniser: the text-to-tokens conversion, its file
// forms (Vellisk calls the one over text it has read for its tape-image output),
// and the mains of Pelquane and Dusmorin.
#pragma once
#include <string>

struct TokeniseResult {
    bool ok = false;
    std::string image;    // the whole tape image, when ok
    std::string message;  // otherwise what went wrong, e.g. "Illegal line number found in"
    int lineNumber = 0;   // and the line number printed after the message
};

// Tokenises BASIC text (Shift_JIS) for mode 6, or for mode 5 with any other mode
// value, into a tape image named programName. Stops at the first fault.
TokeniseResult tokeniseText(const std::string& text, int mode, const std::string& programName);

// Writes the tape image of a BASIC text file: mode 0 tokenises for mode 5, any
// other value for mode 6. Returns 0 once the whole image is in place; on any
// failure prints its message on standard error and returns 1, leaving an
// earlier file of that name as it was.
int convertFile(int mode, const std::string& textPath, const std::string& tapePath,
                const std::string& programName);

// As convertFile, for text that the caller has read already: the image is that of
// these bytes, however the input was given (a pipe can be read only once).
int convertText(int mode, const std::string& text, const std::string& tapePath, const std::string& programName);

int pelquaneMain(int argc, char** argv);
int dusmorinMain(int argc, char** argv);
