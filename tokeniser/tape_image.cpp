/*
 * Converts a double to five bytes and back. The mantissa's leading half is implied: encoding
 * leaves it out of the 32-bit word, and decoding adds it back before scaling by the exponent.
 */
#include "tokeniser/tape_image.h"

#include <cmath>

namespace {

constexpr int exponentBias = 128;

std::array<unsigned char, 5> packFloat5(std::uint32_t word, int exponentByte)
{
    return {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
            static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24),
            static_cast<unsigned char>(exponentByte)};
}

} // namespace

std::array<unsigned char, 5> encodeFloat5(double x)
{
    // Written as a negation so that NaN, like zero and negatives, gives five zero bytes.
    if (!(x > 0))
        return packFloat5(0, 0);
    int k = 0;
    double m = std::isinf(x) ? 1.0 : std::frexp(x, &k);
    // Exponent byte 0 is reserved for zero.
    if (std::isinf(x) || k + exponentBias > 0xFF)
        return packFloat5(0x7FFFFFFFu, 0xFF);
    if (k + exponentBias < 1)
        return packFloat5(0, 0);
    // For 10, m is 0.625 and k is 4, so f is 0.25, word becomes 0x20000000 and the exponent byte
    // 0x84.
    double f = 2 * m - 1;
    std::uint32_t word = 0;
    // Digits are cut off after the 31st, not rounded.
    for (int i = 1; i <= 31; ++i) {
        f *= 2;
        if (f >= 1) {
            word |= 1u << (31 - i);
            f -= 1;
        }
    }
    return packFloat5(word, k + exponentBias);
}

double decodeFloat5(const std::array<unsigned char, 5>& bytes)
{
    if (bytes[4] == 0)
        return 0;
    std::uint32_t word = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16)
                         | (static_cast<std::uint32_t>(bytes[3]) << 24);
    // Gives m - 0.5, as bit 31 is clear in encoded words: 0x20000000 yields 0.125.
    double x = word / 4294967296.0;
    return std::ldexp(x + 0.5, bytes[4] - exponentBias);
}
