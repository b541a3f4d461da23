// text -> Pelquane -> Dusmorin -a -> Pelquane gives the same image, over many
// generated programs in both modes; and the texts that cannot make the trip.
#include "tests/tokeniser/program_generator.h"
#include "tests/tokeniser/test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Fits the default name of tokenise(): plq and three blanks, six characters in all. Another
// program name would leave these lines in place.
const std::string nameLines = "Filename: plq   \r\n\r\n";

// The listing without its name line and the empty line after it: the program text.
std::string listedProgram(BasicMode mode, const std::string& image)
{
    std::string listing = list(mode, true, image);
    // A listing without these lines is returned whole, which also covers the empty listing of a
    // failed conversion.
    return listing.compare(0, nameLines.size(), nameLines) == 0 ? listing.substr(nameLines.size()) : listing;
}

std::string firstDifference(const std::string& a, const std::string& b)
{
    // If one string is the beginning of the other, at stops at the shorter length. from is never
    // beyond at, so both substr() calls stay in range. A difference at byte 100 shows bytes 76 to
    // 123 of each.
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    std::size_t from = at < 24 ? 0 : at - 24;
    return "at byte " + std::to_string(at) + ": " + hexDump(a.substr(from, 48)) + " / " + hexDump(b.substr(from, 48));
}

class RoundTrip : public testing::TestWithParam<int> {};

TEST_P(RoundTrip, GeneratedProgramsKeepTheirImage)
{
    const int mode6 = GetParam();
    const BasicMode mode = mode6 ? BasicMode::mode6 : BasicMode::mode5;
    const int programs = 150;
    for (int seed = 1; seed <= programs; ++seed) {
        // Mode 5 takes the even seeds 2 to 300 and mode 6 the odd ones 3 to 301, so no seed serves
        // both modes.
        std::mt19937 rng(static_cast<std::mt19937::result_type>(seed * 2 + mode6));
        std::string text = generateProgram(rng, mode, 30);
        std::string image = tokenise(mode, text);
        std::string listed = listedProgram(mode, image);
        std::string again = tokenise(mode, listed);
        // Images are compared and not texts, since the listing may spell a line differently: ?
        // comes back as PRINT. The message after ASSERT_EQ is computed only when the comparison
        // fails.
        ASSERT_EQ(image, again) << "seed " << seed << ", " << firstDifference(image, again) << "\nlisted:\n"
                                << listed;
        // The images are equal by now, so this can fail only if the listing depends on more than
        // its arguments.
        ASSERT_EQ(listedProgram(mode, again), listed) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(TokeniserModes, RoundTrip, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) { return info.param ? "Mode6" : "Mode5"; });

constexpr BasicMode mode5 = BasicMode::mode5;
constexpr BasicMode mode6 = BasicMode::mode6;

struct KnownLoss {
    const char* name;
    BasicMode mode;
    std::string source;
    std::string listed;  // what the listing gives instead
    const char* reason;
    bool imageChanges = true;  // false: only the text is lost, the image makes the trip
};

// GoogleTest finds this through the namespace of the argument, so it has to stay beside the type;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const KnownLoss& c, std::ostream* os) { *os << c.name; }

// Texts that the listing cannot give back, because the format or the listing
// cannot tell them apart from another text; most of them change the image too.
const KnownLoss knownLosses[] = {
    {"GraphicOutsideAStringMode6", mode6, "10 A=\x8C\x8E\n", "10 A=31\r\n",
     "outside the raw areas 0x14 is the number 3 in mode 6, and the carrier is read as a number"},
    {"KanaOutsideAStringMode5", mode5, "10 A=\xB1\n", "10 A=FILES\r\n",
     "outside the raw areas every code from 0x80 up is a keyword token", false},
    {"KanaOutsideAStringMode6", mode6, "10 A=\x82\xA0\n", "10 A=PRINT\r\n",
     "outside the raw areas every code from 0x81 up is a keyword token", false},
    {"WholeFloat", mode6, "10 A=1.0\n", "10 A=1\r\n",
     "the listing prints a float without its decimal point when it is whole, and 1 is then an integer"},
    {"FloatZero", mode6, "10 A=0.0\n", "10 A=0\r\n", "as for whole floats: 0 is then the integer 0"},
    {"NineDigitNumber", mode6, "10 A=123456789\n", "10 A=1.2345679E+08\r\n",
     "the listing keeps eight digits, and there is no exponent notation to read back"},
    {"SmallFloat", mode6, "10 A=0.00001\n", "10 A=1E-05\r\n", "the listing uses exponent notation below 0.0001"},
    {"FractionAfterALetter", mode6, "10 A=B.5\n", "10 A=B0.5\r\n",
     "the listing adds a leading 0, which then joins the name as a digit"},
    {"PrintAliasAfterL", mode5, "10 L?\n", "10 LPRINT\r\n", "? lists as PRINT, and L before it makes LPRINT"},
    {"PrintAliasAfterLMode6", mode6, "10 L?\n", "10 LPRINT\r\n", "? lists as PRINT, and L before it makes LPRINT"},
    {"ControlCharacter", mode5, "10 \"\t\"\n", "10 \"\x89\x7E\"\r\n",
     "control codes list as their table characters (0x09 is the yen kanji), which convert to graphics"},
};

class KnownLossTest : public testing::TestWithParam<KnownLoss> {};

TEST_P(KnownLossTest, ListsAnotherText)
{
    const KnownLoss& loss = GetParam();
    // For 10 A=1.0 the image holds a five-byte float, the listing says 10 A=1, and that text
    // converts to the one-byte digit token 0x12, so the images differ.
    std::string image = tokenise(loss.mode, loss.source);
    std::string listed = listedProgram(loss.mode, image);
    EXPECT_EQ(listed, loss.listed) << loss.reason;
    // Tested in both directions: a case marked as losing its image also fails once the image
    // survives.
    EXPECT_EQ(tokenise(loss.mode, listed) != image, loss.imageChanges) << loss.reason;
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(TokeniserTexts, KnownLossTest, testing::ValuesIn(knownLosses),
                         [](const testing::TestParamInfo<KnownLoss>& info) { return std::string(info.param.name); });

// Graphic characters do make the trip in mode 5, also where the carrier byte
// becomes a keyword token.
TEST(TokeniserRoundTripGraphics, EveryGraphicOutsideAStringMode5)
{
    std::string text;
    for (int code = 0x01; code <= 0x1F; ++code) {
        // The index is the code of the graphic; the empty first entry fills the unused 0.
        static const char* const sjis[] = {
            "",         "\x8C\x8E", "\x89\xCE", "\x90\x85", "\x96\xD8", "\x8B\xE0", "\x93\x79", "\x93\xFA",
            "\x94\x4E", "\x89\x7E", "\x8E\x9E", "\x95\xAA", "\x95\x62", "\x95\x53", "\x90\xE7", "\x96\x9C",
            "\x83\xCE", "\x84\xB3", "\x84\xB1", "\x84\xB2", "\x84\xB0", "\x84\xB4", "\x84\xAB", "\x84\xAA",
            "\x84\xAC", "\x84\xAD", "\x84\xAF", "\x84\xAE", "\x81\x7E", "\x91\xE5", "\x92\x86", "\x8F\xAC"};
        // The second byte of a graphic is its code plus 0x30. For code 0x11 that is the letter A,
        // which joins the BS( after it to ABS( and so turns into a keyword.
        text += std::to_string(code * 10) + " A=" + sjis[code] + "BS(1)\n";
    }
    std::string image = tokenise(mode5, text);
    std::string listed = listedProgram(mode5, image);
    EXPECT_EQ(hexDump(tokenise(mode5, listed)), hexDump(image)) << listed;
}

} // namespace
