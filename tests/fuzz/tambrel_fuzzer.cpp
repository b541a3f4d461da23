// Tambrel's conversion on arbitrary tape bytes with arbitrary answers. The first byte is the
// length of the answers, the second the settings (bit 0 UTF-8, bit 1 answers shown), then
// come the answers and the rest is the tape. A conversion that ends well gives a container
// whose trailer can be read from its end, and whose blocks lie back to back from the start:
// their sizes add up to the offset of the trailer.
#include "fuzz_property.h"
#include "tapeconv/conversion.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t fixedTrailerLength = 9;  // "P6", version, count, auto-start, mode, pages, command length
constexpr std::size_t descriptorLength = 33;
constexpr std::size_t totalLength = 4;

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void checkContainer(std::string_view container)
{
    requireProperty(container.size() >= fixedTrailerLength + 2 + totalLength, "the container is shorter than a trailer");
    const std::uint32_t trailerOffset = littleEndian(container, container.size() - totalLength, 4);
    requireProperty(trailerOffset <= container.size() - fixedTrailerLength - 2 - totalLength,
                    "the trailer offset lies beyond the trailer");
    const std::string_view trailer = container.substr(trailerOffset);
    requireProperty(trailer.substr(0, 3) == std::string_view("P6\x02", 3), "no trailer at the trailer offset");
    const std::size_t blockCount = static_cast<unsigned char>(trailer[3]);
    const std::size_t commandLength = littleEndian(trailer, 7, 2);
    requireProperty(fixedTrailerLength + commandLength + 2 <= trailer.size(), "the command runs past the end");
    const std::size_t extensionLength = littleEndian(trailer, fixedTrailerLength + commandLength, 2);
    const std::size_t descriptors = fixedTrailerLength + commandLength + 2 + extensionLength;
    requireProperty(descriptors + blockCount * descriptorLength + totalLength == trailer.size(),
                    "the trailer's length does not match its block count");

    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < blockCount; ++i) {
        const std::string_view block = trailer.substr(descriptors + i * descriptorLength, descriptorLength);
        requireProperty(block.substr(0, 2) == "TI", "a block descriptor without its tag");
        requireProperty(littleEndian(block, 25, 4) == sum, "a block does not start where the one before ended");
        sum += littleEndian(block, 29, 4);
    }
    requireProperty(sum == trailerOffset, "the block sizes do not add up to the trailer offset");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t answerLength = std::min<std::size_t>(data[0], size - 2);
    ConversionSettings settings;
    settings.utf8 = (data[1] & 1) != 0;
    settings.echoAnswers = (data[1] & 2) != 0;

    const ConversionResult result =
        convertTapeBytes(input.substr(2 + answerLength), input.substr(2, answerLength), settings);
    if (!result.failure)
        checkContainer(result.container);
    return 0;
}
