// Tape image to listing.
#include "tests/tokeniser/test_support.h"

#include "tokeniser/tokens_to_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Checks the text listed from tape images that are built byte by byte, first through a table of
// small programs and then through tests of full-width output, header search, program end, codes
// without a character and images cut short. The images go through list where only the text
// matters, or through listImage where success, message and line number are checked too. Texts with
// Shift_JIS bytes are mostly compared as hex dumps, so that a failure shows the exact bytes.
const std::string asciiHeader = "Filename: plq   \r\n\r\n";

constexpr BasicMode mode5 = BasicMode::mode5;
constexpr BasicMode mode6 = BasicMode::mode6;

struct ListingCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    BasicMode mode;
    std::string lines;     // image lines, without header and trailer
    std::string expected;  // listing with -a, after the name line
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }

// Takes ints so that codes above 0x7F need no casts. The results can be joined with + to make a
// program of several lines.
std::string line(int number, std::initializer_list<int> body)
{
    return tapeLine(number, bytes(body));
}

// Numbers in mode 6 are stored low byte first: 0x1C, 0x39, 0x30 is 0x3039, listed as 12345. After
// 0x1D come four mantissa bytes and an exponent biased by 128, with the mantissa's top bit
// implied: 0x20, 0x84 gives 0xA0 / 256 = 0.625, times 2 to the 4th, so 10. An exponent of 0 means
// zero. Expected strings are split before a letter such as A, which would otherwise be read as
// another digit of the hex escape.
const ListingCase listingCases[] = {
    {"Mode5OneBlankAfterTheNumber", mode5, line(10, {0x95, ' ', '"', 'a', '"'}), "10 PRINT \"a\"\r\n"},
    {"Mode5AliasListsAsPrint", mode5, line(10, {0x95, 'A'}), "10 PRINTA\r\n"},
    {"Mode5UnusedTokensAreCharacters", mode5, line(10, {0xFD, 'A'}), "10 \x82\xF1" "A\r\n"},
    {"Mode5DataThenStatement", mode5, line(10, {0x83, ' ', '"', 'a', ':', '"', ':', 0x95}),
     "10 DATA \"a:\":PRINT\r\n"},
    {"GraphicWithColonCarrierStaysInTheDataItem", mode6, line(10, {0x84, 0x14, ':', 0x91, ':', 0x91}),
     "10 DATA\x8E\x9E\x82\xA0:PRINT\r\n"},
    {"Mode5RemIsRaw", mode5, line(10, {0x8E, 0x95, ':'}), "10 REM\x82\xA8:\r\n"},
    {"Mode5StringIsRaw", mode5, line(10, {'"', 0x95, '"', 0x95}), "10 \"\x82\xA8\"PRINT\r\n"},
    {"Mode5GraphicPairs", mode5, line(10, {0x14, 0x31, 0x14, 0xD2, '"', 0x14, 0x4F, '"'}),
     "10 \x8C\x8E\x95\x53\"\x8F\xAC\"\r\n"},
    // The carrier of 万 is '?', stored as the PRINT alias.
    {"Mode5GraphicWithPrintCarrier", mode5, line(10, {0x14, 0x95, 'A'}), "10 \x96\x9C" "A\r\n"},
    {"Mode5PrefixedKeywordListsTheRestOfItsText", mode5, line(10, {0x14, 0xEC}), "10 \x91\xE5" "ID$\r\n"},
    {"PrefixBeforeALowCodeIsDropped", mode5, line(10, {0x14, ' ', 'A'}), "10  A\r\n"},
    {"Mode6KeepsBlanksAfterTheNumber", mode6, line(10, {' ', ' ', 0x91}), "10   PRINT\r\n"},
    {"Mode6Numbers", mode6,
     line(10, {0x1D, 0, 0, 0, 0x20, 0x84, ',', 0x0C, 0xFF, 0, ',', 0x0B, 0x0F, 0, ',', 0x1B, ',', 0x11, ',',
               0x1A, ',', 0x0F, 200, ',', 0x1C, 0x39, 0x30, ',', 0x0D, 0xFF, 0xFF, ',', 0x0E, 0xF8, 0xFF}),
     "10 10,&HFF,&O17,10,0,9,200,12345,65535,65528\r\n"},
    {"Mode6FloatZeroAndHalf", mode6,
     line(10, {0x1D, 0, 0, 0, 0, 0, ',', 0x1D, 0, 0, 0, 0, 0x80, ',', 0x1D, 0, 0, 0, 0x40, 0x80, ',', 0x1D,
               0x80, 0xCF, 0x0F, 0x49, 0x82, ',', 0x1D, 0, 0, 0, 0x7F, 0x98}),
     "10 0,0.5,0.75,3.14159,16711680\r\n"},
    {"Mode6SmallFloatsUseExponents", mode6, line(10, {0x1D, 0xCC, 0xCC, 0xCC, 0x4C, 0x6B}), "10 3.8146973E-07\r\n"},
    {"Mode6ElseAndApostrophe", mode6, line(10, {':', 0x9F, ' ', ':', 0x8F, 0xE9, 'x'}), "10 ELSE 'x\r\n"},
    {"Mode6ColonRemIsListed", mode6, line(10, {':', 0x8F, 'x'}), "10 :REMx\r\n"},
    {"Mode6PlainColon", mode6, line(10, {'A', ':', 'B'}), "10 A:B\r\n"},
    {"Mode6FunctionTokens", mode6, line(10, {0xFF, 0x81, 0xFF, 0xE4, 0xFF, 0xD0}), "10 LEFT$CMDDSKF\r\n"},
    // 0xFF has no character of its own: the geta mark stands for it.
    {"Mode6FunctionPageWithoutText", mode6, line(10, {0xFF, 0x41, 0xFF, 0xB0}), "10 \x81\xAC" "A\x81\xAC\x81\x5B\r\n"},
    {"Mode6FunctionPageBeforeTheLineEnd", mode6, line(10, {0xFF}) + line(20, {'B'}), "10 \x81\xAC\r\n20 B\r\n"},
    {"Mode6FunctionPageBeforeAString", mode6, line(10, {0xFF, '"', 0x91, '"'}), "10 \x81\xAC\"\x82\xA0\"\r\n"},
    {"Mode6GraphicOutsideAStringIsANumber", mode6, line(10, {0x14, 0x12, '"', 0x14, 0x31, '"'}),
     "10 31\"\x8C\x8E\"\r\n"},
    {"Mode6DataRemAndStrings", mode6, line(10, {0x84, '1', ':', 0x91, '"', 0x91, '"', ':', 0x8F, 0x91}),
     "10 DATA1:PRINT\"\x82\xA0\":REM\x82\xA0\r\n"},
    {"Mode6LineEndInsideTheBody", mode6, line(10, {'A', '\n', 'B'}), "10 A\r\nB\r\n"},
    {"Mode6Token80IsACharacter", mode6, line(10, {0x80}), "10 \x81\xA3\r\n"},
    {"Mode6GotoAlias", mode6, line(10, {0x89, ' ', 0x0E, 100, 0}), "10 GOTO 100\r\n"},
};

class ListingCaseTest : public testing::TestWithParam<ListingCase> {};

TEST_P(ListingCaseTest, ListsTheExpectedText)
{
    const ListingCase& c = GetParam();
    // The name plq fills three of the six name bytes, hence the three blanks in asciiHeader.
    std::string listing = list(c.mode, true, tapeImage("plq", c.lines));
    EXPECT_EQ(hexDump(listing), hexDump(asciiHeader + c.expected));
}

INSTANTIATE_TEST_SUITE_P(TokeniserBodies, ListingCaseTest, testing::ValuesIn(listingCases),
                         [](const testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

TEST(TokeniserListing, WithoutTheAsciiSwitchEverythingIsFullWidth)
{
    std::string listing = list(mode5, false, tapeImage("a", tapeLine(10, bytes({0x95, 0x60}))));
    // With the switch off even the digits and the name's padding are two bytes each, the blank
    // being 0x8140; only the line breaks stay single bytes.
    std::string expected =
        "\x82\x65\x82\x89\x82\x8C\x82\x85\x82\x8E\x82\x81\x82\x8D\x82\x85\x81\x46\x81\x40"  // Filename:
        "\x82\x81\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\r\n\r\n"                          // a and blanks
        "\x82\x50\x82\x4F\x81\x40\x82\x6F\x82\x71\x82\x68\x82\x6D\x82\x73";                 // 10 PRINT
    expected += "\x81\xAC\r\n";  // 0x60 has no full-width character: the geta mark
    EXPECT_EQ(hexDump(listing), hexDump(expected));
}

TEST(TokeniserListing, WithTheAsciiSwitchPrintableAsciiIsSingleBytes)
{
    // 0x60 has a single-byte form here, while 0x7F lies past the printable range and lists as a
    // full-width blank.
    std::string listing = list(mode5, true, tapeImage("a", tapeLine(10, bytes({0x95, 0x60, 0x7F}))));
    EXPECT_EQ(listing, "Filename: a     \r\n\r\n10 PRINT`\x81\x40\r\n");
}

TEST(TokeniserListing, HeaderIsTheFirstRunOfTenMarks)
{
    // The nine marks before the x must not count towards the ten. The length 6 keeps the two NULs
    // in the name, which a plain C string would lose; they list as blanks.
    std::string image = std::string(9, '\xD3') + "x" + std::string(10, '\xD3') + std::string("NAME\0\0", 6) + tapeLine(5, "A")
                        + tapeTrailer();
    EXPECT_EQ(list(mode5, true, "junk" + image), "Filename: NAME  \r\n\r\n5 A\r\n");
}

TEST(TokeniserListing, AnEleventhMarkIsTheFirstNameByte)
{
    // Ten marks end the header, so the eleventh 0xD3 and ABCDE make up the six name bytes. The
    // trailer follows at once: a program without lines lists as the name line alone.
    std::string image = std::string(11, '\xD3') + "ABCDE" + tapeTrailer();
    EXPECT_EQ(hexDump(list(mode5, true, image)), hexDump("Filename: \x83\x82" "ABCDE\r\n\r\n"));
}

TEST(TokeniserListing, StopsAtTheZeroLinkAndIgnoresTheRest)
{
    // Two zero bytes stand where the next line's link would be and end the program, so the text
    // behind them must not be taken for a line.
    std::string image = tapeHeader("p") + tapeLine(1, "A") + std::string(2, '\0') + "garbage";
    EXPECT_EQ(list(mode6, true, image), "Filename: p     \r\n\r\n1 A\r\n");
}

// Codes without a Shift_JIS character are listed as the geta mark, so that a
// listing never holds a NUL byte.
TEST(TokeniserListing, CodesWithoutACharacterListAsTheGetaMark)
{
    const std::string geta = "\x81\xAC";
    // The prefix 0x14 makes the next byte a carrier, 0x30 above its code: 0x30 stands for code 0
    // and 0xC0 for 0x90. Neither has a character, so prefix and carrier together list as one geta
    // mark.
    struct GetaCase {
        std::string body;  // in a mode 5 string literal, where every code is a character
        bool ascii;
        std::string listed;
    } cases[] = {
        {bytes({0x90, 0xA0, 0xFE, 0xFF}), true, geta + geta + geta + geta},
        {bytes({0x90, 0xA0, 0xFE, 0xFF}), false, geta + geta + geta + geta},
        {bytes({0x60}), false, geta},
        {bytes({0x60}), true, "`"},
        {bytes({0x14, 0x30}), true, geta},  // a graphic prefix before the carrier of code 0
        {bytes({0x14, 0xC0}), true, geta},  // and before the carrier of 0x90
        {bytes({0x14, 0x31}), true, "\x8C\x8E"},
    };
    for (const GetaCase& c : cases) {
        std::string listing = list(mode5, c.ascii, tapeImage("a", tapeLine(10, "\"" + c.body + "\"")));
        // Finds the line number, blank and opening quote, skipping the name line. These four
        // characters take 4 bytes in ASCII and 8 in full width, which is the offset added below.
        std::string::size_type open = listing.find(c.ascii ? "10 \"" : "\x82\x50\x82\x4F\x81\x40\x81\x68");
        ASSERT_NE(open, std::string::npos) << hexDump(listing);
        std::string body = listing.substr(open + (c.ascii ? 4 : 8));
        std::string close = c.ascii ? "\"\r\n" : "\x81\x68\r\n";
        EXPECT_EQ(hexDump(body), hexDump(c.listed + close)) << hexDump(c.body);
    }
}

TEST(TokeniserListing, NoListingHoldsANulByte)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 rng(20240610u);
    std::uniform_int_distribution<int> byte(0, 255);
    // Zero is left out of the bodies, where it could end a line early.
    std::uniform_int_distribution<int> nonZero(1, 255);
    int listed = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string lines;
        for (int n = std::uniform_int_distribution<int>(1, 4)(rng); n > 0; --n) {
            std::string body;
            for (int k = std::uniform_int_distribution<int>(0, 30)(rng); k > 0; --k)
                body.push_back(static_cast<char>(nonZero(rng)));
            // Line numbers are drawn from 0 to 255 and may repeat or run backwards.
            lines += tapeLine(byte(rng), body);
        }
        // The name, too, may hold any byte.
        std::string name;
        for (int k = 0; k < 6; ++k)
            name.push_back(static_cast<char>(byte(rng)));
        std::string image = tapeImage(name, lines);
        for (BasicMode mode : {mode5, mode6}) {
            for (bool ascii : {false, true}) {
                // A mode 6 number token may swallow the end of the image.
                ListingResult result = listImage(image, mode, ascii);
                listed += result.ok;
                // Failed listings are checked as well; the message gives the mode, the switch and
                // the image.
                ASSERT_EQ(result.listing.find('\0'), std::string::npos) << (mode == mode6 ? 6 : 5) << ascii << hexDump(image);
            }
        }
    }
    // 3000 images in two modes with the switch on and off make 12000 listings. Mode 5 supplies at
    // most 6000 of them, so passing 9000 also takes over 3000 successes in mode 6; otherwise empty
    // results of failures could satisfy the check above.
    EXPECT_GT(listed, 9000);
}

TEST(TokeniserListing, AnImageThatEndsTooSoonFails)
{
    struct CutCase {
        std::string image;
        BasicMode mode;
        int lineNumber;
    } cases[] = {
        {"", mode5, 0},
        {std::string(10, '\xD3') + "ab", mode5, 0},
        {tapeHeader("nm") + tapeLine(10, "A") + bytes({0xFF, 0xFF, 20, 0, 'B'}), mode6, 20},
        {tapeHeader("nm") + tapeLine(10, "A") + bytes({0xFF, 0xFF, 20}), mode5, 10},
        {tapeHeader("nm") + bytes({0xFF, 0xFF, 30, 0, 0x1D, 0, 0}), mode6, 30},
        {tapeHeader("nm") + bytes({0xFF, 0xFF, 30, 0, 0xFF}), mode6, 30},
        {tapeHeader("nm") + tapeLine(10, "A") + std::string(1, '\0'), mode5, 10},
    };
    for (const CutCase& c : cases) {
        for (bool ascii : {false, true}) {
            ListingResult result = listImage(c.image, c.mode, ascii);
            EXPECT_FALSE(result.ok) << hexDump(c.image);
            EXPECT_EQ(result.message, "EOF reached");
            EXPECT_EQ(result.lineNumber, c.lineNumber) << hexDump(c.image);
            EXPECT_EQ(result.listing, "");
        }
    }
}

} // namespace
