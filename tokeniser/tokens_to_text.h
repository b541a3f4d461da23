// Tape image to text listing.
#pragma once
#include <string>

struct ListingResult {
    bool ok = false;
    std::string listing;  // the whole listing, when ok
    std::string message;  // otherwise what went wrong: "EOF reached"
    int lineNumber = 0;   // and the line number printed after the message
};

// Lists the image for mode 6, or for mode 5 with any other mode value; with the
// ASCII switch printable ASCII comes out as single bytes. Fails when the image
// ends before its zero link.
ListingResult listImage(const std::string& image, int mode, bool asciiSwitch);

// Lists an image file into a listing file, for mode 5 or 6 (any other value
// counts as 5). Returns 0 once the whole listing is in place; on any failure
// prints its message on standard error and returns 1, leaving an earlier file
// of that name as it was.
int listTapeImage(int mode, bool asciiSwitch, const std::string& imagePath,
                  const std::string& listingPath);
