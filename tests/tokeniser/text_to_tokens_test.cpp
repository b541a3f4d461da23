// Text to tape image, compared byte for byte with the expected images.
#include "tests/tokeniser/test_support.h"

#include "tokeniser/text_to_tokens.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The modes have separate token values, such as 0x95 for PRINT in mode 5 and 0x91 in mode 6, so
// each case names its mode.
constexpr BasicMode mode5 = BasicMode::mode5;
constexpr BasicMode mode6 = BasicMode::mode6;

// Takes ints so that codes above 0x7F and character literals can be mixed: line(10, {0x91}) gives
// FF FF 0A 00 91 00.
std::string line(int number, std::initializer_list<int> body)
{
    return tapeLine(number, bytes(body));
}

// One source text and the lines it must become. The expected bytes include the link, number and
// end mark of each line, and programs of several lines are joined with +. Source lines that are
// empty or hold a number alone add nothing to them.
struct BodyCase {
    const char* name;
    BasicMode mode;
    // Text in strings, DATA items and comments is stored without a search for keywords or numbers.
    // A colon ends a DATA statement, but not inside quotes nor as the second byte of a graphic, as
    // in 14 3A.
    std::string source;
    std::string expected;  // the lines, without header and trailer
};

void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

// Shift_JIS spellings of the characters used below.
const std::string tsuki = "\x8C\x8E";     // 月
// Its second byte in the image is 0x3D, the equals sign. Outside a string mode 5 takes that byte
// for the operator and stores 14 D2.
const std::string hyaku = "\x95\x53";     // 百
const std::string ko = "\x8F\xAC";        // 小
// One character here becomes two bytes in the image, the plain kana and its mark: 96 DE, and CA DF
// for the next.
const std::string ga = "\x82\xAA";        // が
const std::string pa = "\x83\x70";        // パ
const std::string vu = "\x83\x94";        // ヴ
const std::string wideBlank = "\x81\x40";  // full-width blank
// PRIN and this letter together give the token of PRINT, so full-width letters must be converted
// before keywords are looked for.
const std::string wideT = "\x82\x73";     // Ｔ

// In mode 6 the value picks the form of a decimal number: 0 to 9 are 0x11 to 0x1A, up to 255 is a
// byte after 0x0F, up to 32767 a word after 0x1C, low byte first. Larger values and those with a
// decimal point are five-byte floats after 0x1D. Behind GOTO, THEN or LIST a number up to 65528 is
// a word after 0x0E. 65529 is 0xFFF9: the float drops the leading 1 bit, which leaves 7F F9,
// stored as F9 7F, and the exponent byte is 0x80 + 16 = 0x90.
const BodyCase bodyCases[] = {
    // Line headers.
    {"Mode6KeepsBlanksAfterTheNumberLessOne", mode6, "10   PRINT\n", line(10, {0x20, 0x20, 0x91})},
    {"Mode5DropsBlanksAfterTheNumber", mode5, "10   PRINT\n", line(10, {0x95})},
    {"Mode6NoBlankAfterTheNumber", mode6, "10PRINT\n", line(10, {0x91})},
    {"LeadingBlanksBeforeTheNumber", mode6, "   10 END\n", line(10, {0x81})},
    {"EmptyBlankAndNumberOnlyLinesAreSkipped", mode5, "10 A\n\n   \n5\n7   \n20 B\n",
     line(10, {'A'}) + line(20, {'B'})},
    {"FirstLineMayBeZero", mode5, "0 END\n", line(0, {0x80})},
    {"LargestLineNumber", mode5, "65535 END\n", line(65535, {0x80})},
    {"CrLfLineEnds", mode6, "10 A\r\n20 B\r\n", line(10, {'A'}) + line(20, {'B'})},
    {"LastLineWithoutLineEnd", mode6, "10 A\n20 PRINT", line(10, {'A'}) + line(20, {0x91})},
    {"CrAtTheEndOfTheText", mode5, "10 A\n20 B\r", line(10, {'A'}) + line(20, {'B'})},
    {"CrsBeforeTheLineEnd", mode6, "10 A\r\r\n20 B\r\r", line(10, {'A'}) + line(20, {'B'})},
    {"CrLfAfterALoneNumberIsSkipped", mode5, "10 A\r\n15 \r\n20 B\r\n", line(10, {'A'}) + line(20, {'B'})},

    // Keywords.
    {"PrintWithStringMode5", mode5, "10 print \"abc\"\n", line(10, {0x95, ' ', '"', 'a', 'b', 'c', '"'})},
    {"PrintWithStringMode6", mode6, "10 print \"abc\"\n", line(10, {0x91, ' ', '"', 'a', 'b', 'c', '"'})},
    {"QuestionMarkIsPrintMode5", mode5, "10 ?A\n", line(10, {0x95, 'A'})},
    {"QuestionMarkIsPrintMode6", mode6, "10 ?A\n", line(10, {0x91, 'A'})},
    {"GoToWithOneBlankIsGoto", mode6, "10 GO TO 100:GOTO 100\n",
     line(10, {0x89, ' ', 0x0E, 100, 0, ':', 0x89, ' ', 0x0E, 100, 0})},
    {"GoToWithTwoBlanksIsNoKeyword", mode6, "10 GO  TO\n", line(10, {'G', 'O', ' ', ' ', 0xDC})},
    {"LongestKeywordWinsMode5", mode5, "10 INPUT#1:LOCATE:INP\n",
     line(10, {0x84, '#', '1', ':', 0xA1, ':', 0xD9})},
    {"LongestKeywordWinsMode6", mode6, "10 DEFINT A:DEF FN\n",
     line(10, {0xAB, ' ', 'A', ':', 0x97, ' ', 0xE1})},
    {"KeywordsInsideNames", mode5, "10 TOTAL\n", line(10, {0xC3, 'T', 'A', 'L'})},
    {"UnclosedStringRunsToTheLineEnd", mode5, "10 PRINT \"ab:REM\n", line(10, {0x95, ' ', '"', 'a', 'b', ':', 'R', 'E', 'M'})},
    {"FunctionTokensMode6", mode6, "10 A=LEFT$(B$,1)\n",
     line(10, {'A', 0xF1, 0xFF, 0x81, '(', 'B', '$', ',', 0x12, ')'})},
    {"BackslashIsAKeywordMode6", mode6, "10 A=B\\C\n", line(10, {'A', 0xF1, 'B', 0xFE, 'C'})},

    // Raw areas.
    {"DataColonInQuotesDoesNotEndTheItem", mode5, "10 DATA \"a:b\",c:print\n",
     line(10, {0x83, ' ', '"', 'a', ':', 'b', '"', ',', 'c', ':', 0x95})},
    {"GraphicWithColonCarrierStaysInTheDataItem", mode6, "10 DATA \x8E\x9E" "ab:A\n",
     line(10, {0x84, ' ', 0x14, ':', 'a', 'b', ':', 'A'})},
    {"DataItemMode6", mode6, "10 DATA 1,x:PRINT\n", line(10, {0x84, ' ', '1', ',', 'x', ':', 0x91})},
    {"RemKeepsTheRestRaw", mode5, "10 REM print \"x\n", line(10, {0x8E, ' ', 'p', 'r', 'i', 'n', 't', ' ', '"', 'x'})},
    {"ApostropheCommentMode6", mode6, "10 PRINT:'x\n", line(10, {0x91, ':', ':', 0x8F, 0xE9, 'x'})},
    {"ApostropheIsACharacterMode5", mode5, "10 'print\n", line(10, {'\'', 0x95})},

    // Mode 6 numbers.
    {"LineNumberAfterGoto", mode6, "10 GOTO 100\n", line(10, {0x89, ' ', 0x0E, 0x64, 0x00})},
    {"ByteInteger", mode6, "10 A=100\n", line(10, {'A', 0xF1, 0x0F, 0x64})},
    {"DigitAfterLetterIsACharacter", mode6, "10 A1=2\n", line(10, {'A', '1', 0xF1, 0x13})},
    {"ThenAndElseTakeLineNumbers", mode6, "10 IF A THEN 100 ELSE 200\n",
     line(10, {0x8B, ' ', 'A', ' ', 0xDD, ' ', 0x0E, 0x64, 0x00, ' ', ':', 0x9F, ' ', 0x0E, 0xC8, 0x00})},
    {"ThenWithAStatement", mode6, "10 IF A THEN B=5\n", line(10, {0x8B, ' ', 'A', ' ', 0xDD, ' ', 'B', 0xF1, 0x16})},
    {"OnGotoList", mode6, "10 ON X GOTO 10,20,30\n",
     line(10, {0x95, ' ', 'X', ' ', 0x89, ' ', 0x0E, 10, 0, ',', 0x0E, 20, 0, ',', 0x0E, 30, 0})},
    {"ListRange", mode6, "10 LIST 10-20\n", line(10, {0x93, ' ', 0x0E, 10, 0, 0xF4, 0x0E, 20, 0})},
    {"MinusOutsideLineNumbers", mode6, "10 A=10-20\n", line(10, {'A', 0xF1, 0x0F, 10, 0xF4, 0x0F, 20})},
    {"LineNumberContextEndsAtAColon", mode6, "10 GOSUB 100:A=5\n",
     line(10, {0x8D, ' ', 0x0E, 100, 0, ':', 'A', 0xF1, 0x16})},
    {"OtherLineNumberKeywords", mode6, "10 RUN 1:RESTORE 2:LLIST 3:RESUME 4:DELETE 5:AUTO 6:RENUM 7\n",
     line(10, {0x8A, ' ', 0x0E, 1, 0, ':', 0x8C, ' ', 0x0E, 2, 0, ':', 0x9C, ' ', 0x0E, 3, 0, ':',
               0xA6, ' ', 0x0E, 4, 0, ':', 0xA7, ' ', 0x0E, 5, 0, ':', 0xA8, ' ', 0x0E, 6, 0, ':',
               0xA9, ' ', 0x0E, 7, 0})},
    {"LargestLineNumberToken", mode6, "10 GOTO 65528\n", line(10, {0x89, ' ', 0x0E, 0xF8, 0xFF})},
    {"LineNumberAboveTheTokenIsAFloat", mode6, "10 GOTO 65529\n",
     line(10, {0x89, ' ', 0x1D, 0x00, 0x00, 0xF9, 0x7F, 0x90})},
    {"LargestWordInteger", mode6, "10 A=32767\n", line(10, {'A', 0xF1, 0x1C, 0xFF, 0x7F})},
    {"IntegerAboveAWordIsAFloat", mode6, "10 A=32768\n", line(10, {'A', 0xF1, 0x1D, 0, 0, 0, 0, 0x90})},
    {"DecimalPointMakesAFloat", mode6, "10 A=1.0\n", line(10, {'A', 0xF1, 0x1D, 0, 0, 0, 0, 0x81})},
    {"Pi", mode6, "10 A=3.14159\n", line(10, {'A', 0xF1, 0x1D, 0x80, 0xCF, 0x0F, 0x49, 0x82})},
    {"DigitsAndByteIntegers", mode6, "10 A=0+9+10+255+256\n",
     line(10, {'A', 0xF1, 0x11, 0xF3, 0x1A, 0xF3, 0x0F, 10, 0xF3, 0x0F, 255, 0xF3, 0x1C, 0x00, 0x01})},
    {"LeadingZerosAreDropped", mode6, "10 A=007\n", line(10, {'A', 0xF1, 0x18})},
    {"HexAndOctal", mode6, "10 A=&HFF:B=&o17:C=&h\n",
     line(10, {'A', 0xF1, 0x0C, 0xFF, 0x00, ':', 'B', 0xF1, 0x0B, 0x0F, 0x00, ':', 'C', 0xF1, 0x0C, 0, 0})},
    {"NoExponentNotation", mode6, "10 A=1E5\n", line(10, {'A', 0xF1, 0x12, 'E', '5'})},
    {"FloatZeroIsAllZeroBytes", mode6, "10 A=0.0+.\n",
     line(10, {'A', 0xF1, 0x1D, 0, 0, 0, 0, 0, 0xF3, 0x1D, 0, 0, 0, 0, 0})},
    {"HalfIsNotZero", mode6, "10 A=.5\n", line(10, {'A', 0xF1, 0x1D, 0, 0, 0, 0, 0x80})},
    {"HexKeepsTheLow16BitsExactly", mode6, "10 A=&H123456789ABCDEF\n", line(10, {'A', 0xF1, 0x0C, 0xEF, 0xCD})},
    {"OctalKeepsTheLow16BitsExactly", mode6, "10 A=&O7777777777777777777777\n",
     line(10, {'A', 0xF1, 0x0B, 0xFF, 0xFF})},
    {"HugeDecimalSaturates", mode6, "10 A=" + std::string(400, '9') + "\n",
     line(10, {'A', 0xF1, 0x1D, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF})},
    {"TinyDecimalBecomesZero", mode6, "10 A=." + std::string(60, '0') + "1\n",
     line(10, {'A', 0xF1, 0x1D, 0, 0, 0, 0, 0})},

    // Character codes.
    {"GraphicInAndOutOfAStringMode5", mode5, "10 " + tsuki + "\"" + tsuki + "\"\n",
     line(10, {0x14, 0x31, '"', 0x14, 0x31, '"'})},
    {"GraphicCarrierBecomesAKeywordMode5", mode5, "10 " + hyaku + "\n", line(10, {0x14, 0xD2})},
    {"GraphicCarrierBecomesANumberMode6", mode6, "10 " + tsuki + "\"" + tsuki + "\"\n",
     line(10, {0x14, 0x12, '"', 0x14, 0x31, '"'})},
    {"LastGraphic", mode5, "10 \"" + ko + "\"\n", line(10, {'"', 0x14, 0x4F, '"'})},
    {"VoicedKanaGetTheirMarks", mode5, "10 \"" + ga + pa + vu + "\xB6\xDE\"\n",
     line(10, {'"', 0x96, 0xDE, 0xCA, 0xDF, 0xB3, 0xDE, 0xB6, 0xDE, '"'})},
    {"FullWidthBlankIsABlank", mode5, "10 \"" + wideBlank + "\"\n", line(10, {'"', 0x20, '"'})},
    {"FullWidthLettersAreLetters", mode5, "10 PRIN" + wideT + "\n", line(10, {0x95})},
    {"UpperBytesWithoutTrailStayAlone", mode5, "10 \"\xE0 \xFD\xFE\xFF\"\n",
     line(10, {'"', 0xE0, ' ', 0xFD, 0xFE, 0xFF, '"'})},
};

class ConversionCase : public testing::TestWithParam<BodyCase> {};

TEST_P(ConversionCase, GivesTheExpectedLines)
{
    const BodyCase& c = GetParam();
    // Hex dumps make a failure readable byte by byte. After a failed conversion tokeniseBody()
    // returns the words "short image", which appear here in hex as 73 68 6F 72 74 and so on.
    EXPECT_EQ(hexDump(tokeniseBody(c.mode, c.source)), hexDump(c.expected));
}

INSTANTIATE_TEST_SUITE_P(TokeniserBodies, ConversionCase, testing::ValuesIn(bodyCases),
                         [](const testing::TestParamInfo<BodyCase>& info) { return std::string(info.param.name); });

TEST(TokeniserConversion, EmptyProgramIsHeaderAndTrailer)
{
    std::string image = tokenise(mode6, "");
    EXPECT_EQ(image.size(), 27u);
    // Ten mark bytes, the name, then fourteen zeros: three pad the name to six and eleven are the
    // trailer.
    EXPECT_EQ(hexDump(image), hexDump(std::string(10, '\xD3') + "plq" + std::string(3 + 11, '\0')));
}

TEST(TokeniserConversion, ProgramNameIsCutOrPaddedToSix)
{
    struct NameCase {
        std::string name;
        // The length is given because a char pointer would end at the first zero. Names count in
        // bytes and are not converted: the Shift_JIS pair 83 41 keeps both its bytes.
        std::string stored;
    } cases[] = {{"abc", std::string("abc\0\0\0", 6)},
                 {"ABCDEFGH", "ABCDEF"},
                 {"", std::string(6, '\0')},
                 {"\x83\x41z", std::string("\x83\x41z\0\0\0", 6)}};
    for (const NameCase& c : cases) {
        std::string image = tokenise(mode5, "10 END\n", c.name);
        EXPECT_EQ(image.substr(10, 6), c.stored.substr(0, 6)) << c.name;
        // The six bytes are the line: link, number, one token for END and the end mark. The length
        // of the name must not shift what follows it.
        EXPECT_EQ(image.size(), 16u + 6u + 11u) << c.name;
    }
}

TEST(TokeniserConversion, ImageEndsInTwelveZeroBytes)
{
    std::string image = tokenise(mode6, "10 A=0.0\n20 B=.5\n");
    ASSERT_GE(image.size(), 12u);
    EXPECT_EQ(image.substr(image.size() - 12), std::string(12, '\0'));
    // The first run of ten zeros must be the one at the end, so that nothing inside the program
    // looks like the trailer.
    EXPECT_EQ(image.find(std::string(10, '\0')), image.size() - 12);
}

TEST(TokeniserConversion, LinesOfAnyLengthAreConvertedWhole)
{
    std::string text = "\"" + std::string(5000, 'x') + "\"";
    std::string body = tokeniseBody(mode5, "10 PRINT " + text + "\n20 END\n");
    EXPECT_EQ(body, tapeLine(10, bytes({0x95, ' '}) + text) + tapeLine(20, bytes({0x80})));
}

// A fixture with Shift_JIS kana, CR LF line ends and no line end after the last line.
TEST(TokeniserConversion, ShiftJisFixture)
{
    std::string source = readFile(FIXTURE_DIR "/kana_crlf.bas");
    // readFile() gives an empty string for a missing file, so a wrong fixture path stops here.
    ASSERT_FALSE(source.empty());
    std::string expected =
        tapeLine(10, bytes({0x91, ' ', '"', 0xB6, 0xC5, 0x20, 0x91, 0x96, 0xDE, 0xCA, 0xDF, 0x14, 0x3B, '"'}))
        + tapeLine(20, bytes({0x8F, ' ', 0xE0, 0xFD, 0x14, 0x3D}))
        + tapeLine(30, bytes({0x84, ' ', 0xB1, ',', '"', ':', '"', ':', 0x89, ' ', 0x0E, 10, 0}));
    EXPECT_EQ(hexDump(tokeniseBody(mode6, source)), hexDump(expected));
}

struct FailureCase {
    const char* name;
    BasicMode mode;
    std::string source;
    std::string message;
    int lineNumber;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

const char* const illegalCharacter = "Illegal character found in next of";
const char* const illegalLineNumber = "Illegal line number found in";

// A CR with more text after it on its line would drop that text: it is a
// character the machine lacks, reported with the number of the line before.
const FailureCase failureCases[] = {
    {"LoneCrBeforeAStatement", mode5, "10 PRINT 1\rPRINT 2\n", illegalCharacter, 0},
    {"LoneCrBeforeAStatementMode6", mode6, "10 PRINT 1\rPRINT 2\n", illegalCharacter, 0},
    {"CrOnlyLineEnds", mode6, "10 A\r20 B\r", illegalCharacter, 0},
    {"LoneCrOnALaterLine", mode5, "10 A\n20 B\rC\n", illegalCharacter, 10},
    {"LoneCrInAString", mode5, "10 A\n20 PRINT \"a\rb\"\n", illegalCharacter, 10},
    {"LoneCrInAComment", mode6, "10 REM a\rb\r\n", illegalCharacter, 0},
    {"LoneCrBeforeABlank", mode5, "10 A\r \n", illegalCharacter, 0},
    {"LoneCrAfterALoneNumber", mode5, "10 A\n15 \rB\n", illegalCharacter, 10},
    {"LoneCrAfterAnEmptyLine", mode5, "10 A\n\n\rB\n", illegalCharacter, -1},
    {"NulByte", mode6, std::string("10 A\0B\n", 7), illegalCharacter, 0},
    {"DescendingLineNumber", mode5, "10 A\n5 B\n", illegalLineNumber, 5},
    {"LineWithoutNumber", mode6, "10 A\nPRINT\n", illegalLineNumber, -1},
};

class FailureCaseTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureCaseTest, GivesTheMessageAndTheLineNumber)
{
    const FailureCase& c = GetParam();
    // Called directly because tokenise() passes on the image alone and would lose the message and
    // the number.
    TokeniseResult result = tokeniseText(c.source, c.mode, "plq");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(result.lineNumber, c.lineNumber);
    // Lines converted before the error must not come out as a partial image.
    EXPECT_EQ(result.image, "");
}

INSTANTIATE_TEST_SUITE_P(TokeniserFailures, FailureCaseTest, testing::ValuesIn(failureCases),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Each conversion starts afresh: a failed one leaves nothing behind for the next.
TEST(TokeniserConversion, ConversionsAreIndependent)
{
    const std::string text = "10 PRINT 1\n";
    TokeniseResult first = tokeniseText(text, mode6, "A");
    ASSERT_TRUE(first.ok);
    EXPECT_FALSE(tokeniseText("20 A\n10 B\n", mode6, "B").ok);
    // 0x81 starts a two-byte character, and 0x39 is below 0x40, the lowest second byte in
    // Shift_JIS.
    EXPECT_FALSE(tokeniseText("10 \x81\x39\n", mode6, "C").ok);
    TokeniseResult again = tokeniseText(text, mode6, "A");
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(hexDump(again.image), hexDump(first.image));
    // The change of mode is tested as well: the number is the plain digit character here, where
    // mode 6 stores 0x12.
    EXPECT_EQ(hexDump(tokeniseText(text, mode5, "A").image), hexDump(tapeImage("A", tapeLine(10, bytes({0x95, ' ', '1'})))));
}

} // namespace
