// Tokens to text, in either mode, with and without the ASCII switch. The first byte chooses
// (bit 0 set: mode 6, bit 1 set: ASCII switch), the other bytes are the tape image. No
// listing may hold a NUL byte.
#include "fuzz_property.h"
#include "tokeniser/tokens_to_text.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const BasicMode mode = (data[0] & 1) ? BasicMode::mode6 : BasicMode::mode5;
    const bool asciiSwitch = (data[0] & 2) != 0;
    const std::string image(reinterpret_cast<const char*>(data) + 1, size - 1);

    const ListingResult listed = listImage(image, mode, asciiSwitch);
    requireProperty(!holdsNul(listed.listing), "a listing holds a NUL byte");
    return 0;
}
