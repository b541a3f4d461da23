// Text to tokens, in either mode. The first byte chooses the mode (bit 0 set: mode 6), the
// other bytes are the text. Every image the tokeniser writes lists, with the name it was
// given; a listing holds no NUL byte; and the listing, tokenised again, gives an image that
// lists as well.
//
// That image is not required to list the same text: over arbitrary bytes the listing often
// cannot give the text back (a code without a character lists as the geta mark, which does
// not tokenise; in mode 6 a control code outside a string reads as a number token; numbers
// next to names or numbers list joined; 0x7F lists as the full-width blank, which reads back
// as a blank), and some of those losses grow with every trip (a fraction after a name gains
// a 0 each time). The round-trip tests name these losses one by one.
#include "fuzz_property.h"
#include "tokeniser/text_to_tokens.h"
#include "tokeniser/tokens_to_text.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const std::string programName = "fuzz";
// What the listing puts before the program: the name line and an empty line.
const std::string nameLines = "Filename: fuzz  \r\n\r\n";

std::string listingOf(const std::string& image, BasicMode mode)
{
    const ListingResult listed = listImage(image, mode, true);
    requireProperty(listed.ok, "an image of the tokeniser does not list");
    requireProperty(!holdsNul(listed.listing), "a listing holds a NUL byte");
    requireProperty(listed.listing.compare(0, nameLines.size(), nameLines) == 0,
                    "a listing does not start with the program name");
    return listed.listing;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const BasicMode mode = (data[0] & 1) ? BasicMode::mode6 : BasicMode::mode5;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const TokeniseResult first = tokeniseText(text, mode, programName);
    if (!first.ok)
        return 0;
    const std::string listing = listingOf(first.image, mode);
    const TokeniseResult again = tokeniseText(listing.substr(nameLines.size()), mode, programName);
    if (again.ok)
        listingOf(again.image, mode);
    return 0;
}
