// The five-byte floating-point constant of mode 6.
#include "tokeniser/tape_image.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

using Float5 = std::array<unsigned char, 5>;

struct FloatCase {
    double value;
    Float5 encoded;
};

const FloatCase floatCases[] = {
    {1, {0x00, 0x00, 0x00, 0x00, 0x81}},
    {1.5, {0x00, 0x00, 0x00, 0x40, 0x81}},
    {10, {0x00, 0x00, 0x00, 0x20, 0x84}},
    {32768, {0x00, 0x00, 0x00, 0x00, 0x90}},
    {0.1, {0xCC, 0xCC, 0xCC, 0x4C, 0x7D}},
    {3.14159, {0x80, 0xCF, 0x0F, 0x49, 0x82}},
    // Zero has an exponent byte of its own, so 0.5 to 1 stay apart from it.
    {0, {0x00, 0x00, 0x00, 0x00, 0x00}},
    {0.5, {0x00, 0x00, 0x00, 0x00, 0x80}},
    {0.75, {0x00, 0x00, 0x00, 0x40, 0x80}},
};

TEST(TokeniserFloat5, EncodesKnownValuesByteForByte)
{
    for (const FloatCase& c : floatCases)
        EXPECT_EQ(encodeFloat5(c.value), c.encoded) << c.value;
}

TEST(TokeniserFloat5, DecodesToTheValueWithinTheCutOffDigits)
{
    for (const FloatCase& c : floatCases) {
        double decoded = decodeFloat5(c.encoded);
        EXPECT_LE(decoded, c.value) << c.value;
        EXPECT_NEAR(decoded, c.value, c.value * 1e-9) << c.value;
    }
}

TEST(TokeniserFloat5, CutsDigitsOffInsteadOfRounding)
{
    // 2/3 = 0.101010... in binary: the 31st fraction digit is the last one kept.
    Float5 encoded = encodeFloat5(2.0 / 3.0);
    EXPECT_EQ(encoded, (Float5 {0xAA, 0xAA, 0xAA, 0x2A, 0x80}));
}

TEST(TokeniserFloat5, ExponentsOutsideTheByteSaturateOrBecomeZero)
{
    const Float5 largest {0xFF, 0xFF, 0xFF, 0x7F, 0xFF};
    EXPECT_EQ(encodeFloat5(std::ldexp(0.75, 127)), (Float5 {0x00, 0x00, 0x00, 0x40, 0xFF}));
    EXPECT_EQ(encodeFloat5(std::ldexp(1.0, 127)), largest);
    EXPECT_EQ(encodeFloat5(1e300), largest);
    EXPECT_EQ(encodeFloat5(std::numeric_limits<double>::infinity()), largest);
    EXPECT_EQ(encodeFloat5(std::ldexp(0.5, -127)), (Float5 {0x00, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(encodeFloat5(std::ldexp(0.5, -128)), (Float5 {}));
    EXPECT_EQ(encodeFloat5(1e-300), (Float5 {}));
}

TEST(TokeniserFloat5, DecodesTheTopBitAsTheReaderReadsIt)
{
    // Never written; the reader counts it as the weight 1/2 of the word.
    EXPECT_DOUBLE_EQ(decodeFloat5({0x00, 0x00, 0x00, 0x80, 0x81}), 2.0);
}

} // namespace
