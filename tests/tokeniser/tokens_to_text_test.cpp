// Tape image to listing.
#include "tests/tokeniser/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string asciiHeader = "Filename: plq   \r\n\r\n";

struct ListingCase {
    const char* name;
    int mode;
    std::string lines;     // image lines, without header and trailer
    std::string expected;  // listing with -a, after the name line
};

void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }

std::string line(int number, std::initializer_list<int> body)
{
    return tapeLine(number, bytes(body));
}

const ListingCase listingCases[] = {
    {"Mode5OneBlankAfterTheNumber", 5, line(10, {0x95, ' ', '"', 'a', '"'}), "10 PRINT \"a\"\r\n"},
    {"Mode5AliasListsAsPrint", 5, line(10, {0x95, 'A'}), "10 PRINTA\r\n"},
    {"Mode5UnusedTokensAreCharacters", 5, line(10, {0xFD, 'A'}), "10 \x82\xF1" "A\r\n"},
    {"Mode5DataThenStatement", 5, line(10, {0x83, ' ', '"', 'a', ':', '"', ':', 0x95}),
     "10 DATA \"a:\":PRINT\r\n"},
    {"GraphicWithColonCarrierStaysInTheDataItem", 6, line(10, {0x84, 0x14, ':', 0x91, ':', 0x91}),
     "10 DATA\x8E\x9E\x82\xA0:PRINT\r\n"},
    {"Mode5RemIsRaw", 5, line(10, {0x8E, 0x95, ':'}), "10 REM\x82\xA8:\r\n"},
    {"Mode5StringIsRaw", 5, line(10, {'"', 0x95, '"', 0x95}), "10 \"\x82\xA8\"PRINT\r\n"},
    {"Mode5GraphicPairs", 5, line(10, {0x14, 0x31, 0x14, 0xD2, '"', 0x14, 0x4F, '"'}),
     "10 \x8C\x8E\x95\x53\"\x8F\xAC\"\r\n"},
    // The carrier of 万 is '?', stored as the PRINT alias.
    {"Mode5GraphicWithPrintCarrier", 5, line(10, {0x14, 0x95, 'A'}), "10 \x96\x9C" "A\r\n"},
    {"Mode5PrefixedKeywordListsTheRestOfItsText", 5, line(10, {0x14, 0xEC}), "10 \x91\xE5" "ID$\r\n"},
    {"PrefixBeforeALowCodeIsDropped", 5, line(10, {0x14, ' ', 'A'}), "10  A\r\n"},
    {"Mode6KeepsBlanksAfterTheNumber", 6, line(10, {' ', ' ', 0x91}), "10   PRINT\r\n"},
    {"Mode6Numbers", 6,
     line(10, {0x1D, 0, 0, 0, 0x20, 0x84, ',', 0x0C, 0xFF, 0, ',', 0x0B, 0x0F, 0, ',', 0x1B, ',', 0x11, ',',
               0x1A, ',', 0x0F, 200, ',', 0x1C, 0x39, 0x30, ',', 0x0D, 0xFF, 0xFF, ',', 0x0E, 0xF8, 0xFF}),
     "10 10,&HFF,&O17,10,0,9,200,12345,65535,65528\r\n"},
    {"Mode6FloatZeroAndHalf", 6,
     line(10, {0x1D, 0, 0, 0, 0, 0, ',', 0x1D, 0, 0, 0, 0, 0x80, ',', 0x1D, 0, 0, 0, 0x40, 0x80, ',', 0x1D,
               0x80, 0xCF, 0x0F, 0x49, 0x82, ',', 0x1D, 0, 0, 0, 0x7F, 0x98}),
     "10 0,0.5,0.75,3.14159,16711680\r\n"},
    {"Mode6SmallFloatsUseExponents", 6, line(10, {0x1D, 0xCC, 0xCC, 0xCC, 0x4C, 0x6B}), "10 3.8146973E-07\r\n"},
    {"Mode6ElseAndApostrophe", 6, line(10, {':', 0x9F, ' ', ':', 0x8F, 0xE9, 'x'}), "10 ELSE 'x\r\n"},
    {"Mode6ColonRemIsListed", 6, line(10, {':', 0x8F, 'x'}), "10 :REMx\r\n"},
    {"Mode6PlainColon", 6, line(10, {'A', ':', 'B'}), "10 A:B\r\n"},
    {"Mode6FunctionTokens", 6, line(10, {0xFF, 0x81, 0xFF, 0xE4, 0xFF, 0xD0}), "10 LEFT$CMDDSKF\r\n"},
    {"Mode6FunctionPageWithoutText", 6, line(10, {0xFF, 0x41, 0xFF, 0xB0}),
     std::string("10 \0\0A\0\0\x81\x5B\r\n", 12)},
    {"Mode6FunctionPageBeforeTheLineEnd", 6, line(10, {0xFF}) + line(20, {'B'}),
     std::string("10 \0\0\r\n20 B\r\n", 13)},
    {"Mode6FunctionPageBeforeAString", 6, line(10, {0xFF, '"', 0x91, '"'}),
     std::string("10 \0\0\"\x82\xA0\"\r\n", 11)},
    {"Mode6GraphicOutsideAStringIsANumber", 6, line(10, {0x14, 0x12, '"', 0x14, 0x31, '"'}),
     "10 31\"\x8C\x8E\"\r\n"},
    {"Mode6DataRemAndStrings", 6, line(10, {0x84, '1', ':', 0x91, '"', 0x91, '"', ':', 0x8F, 0x91}),
     "10 DATA1:PRINT\"\x82\xA0\":REM\x82\xA0\r\n"},
    {"Mode6LineEndInsideTheBody", 6, line(10, {'A', '\n', 'B'}), "10 A\r\nB\r\n"},
    {"Mode6Token80IsACharacter", 6, line(10, {0x80}), "10 \x81\xA3\r\n"},
    {"Mode6GotoAlias", 6, line(10, {0x89, ' ', 0x0E, 100, 0}), "10 GOTO 100\r\n"},
};

class ListingCaseTest : public testing::TestWithParam<ListingCase> {};

TEST_P(ListingCaseTest, ListsTheExpectedText)
{
    const ListingCase& c = GetParam();
    std::string listing = list(c.mode, true, tapeImage("plq", c.lines));
    EXPECT_EQ(hexDump(listing), hexDump(asciiHeader + c.expected));
}

INSTANTIATE_TEST_SUITE_P(TokeniserBodies, ListingCaseTest, testing::ValuesIn(listingCases),
                         [](const testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

TEST(TokeniserListing, WithoutTheAsciiSwitchEverythingIsFullWidth)
{
    std::string listing = list(5, false, tapeImage("a", tapeLine(10, bytes({0x95, 0x60}))));
    std::string expected =
        "\x82\x65\x82\x89\x82\x8C\x82\x85\x82\x8E\x82\x81\x82\x8D\x82\x85\x81\x46\x81\x40"  // Filename:
        "\x82\x81\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\r\n\r\n"                          // a and blanks
        "\x82\x50\x82\x4F\x81\x40\x82\x6F\x82\x71\x82\x68\x82\x6D\x82\x73";                 // 10 PRINT
    expected += std::string("\0\0\r\n", 4);  // 0x60 has no character
    EXPECT_EQ(hexDump(listing), hexDump(expected));
}

TEST(TokeniserListing, WithTheAsciiSwitchPrintableAsciiIsSingleBytes)
{
    std::string listing = list(5, true, tapeImage("a", tapeLine(10, bytes({0x95, 0x60, 0x7F}))));
    EXPECT_EQ(listing, "Filename: a     \r\n\r\n10 PRINT`\x81\x40\r\n");
}

TEST(TokeniserListing, HeaderIsTheFirstRunOfTenMarks)
{
    std::string image = std::string(9, '\xD3') + "x" + std::string(10, '\xD3') + std::string("NAME\0\0", 6) + tapeLine(5, "A")
                        + tapeTrailer();
    EXPECT_EQ(list(5, true, "junk" + image), "Filename: NAME  \r\n\r\n5 A\r\n");
}

TEST(TokeniserListing, AnEleventhMarkIsTheFirstNameByte)
{
    std::string image = std::string(11, '\xD3') + "ABCDE" + tapeTrailer();
    EXPECT_EQ(hexDump(list(5, true, image)), hexDump("Filename: \x83\x82" "ABCDE\r\n\r\n"));
}

TEST(TokeniserListing, StopsAtTheZeroLinkAndIgnoresTheRest)
{
    std::string image = tapeHeader("p") + tapeLine(1, "A") + std::string(2, '\0') + "garbage";
    EXPECT_EQ(list(6, true, image), "Filename: p     \r\n\r\n1 A\r\n");
}

} // namespace
