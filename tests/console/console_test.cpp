/*
 * Checks the conversions between UTF-8, Shift-JIS and wide strings, and the two functions that
 * print to the console and to a file. The global utf8Output chooses the console encoding, so tests
 * that depend on it set it through a scoped guard, which leaves it false for the next test.
 * Shift-JIS results are compared as hex text, printed text through gtest's stdout capture, and
 * file text by reading a temporary file back. The Babel tests call the converters directly,
 * without the switch.
 */
#include "console/babel.h"
#include "console/console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The destructor sets false, not the value found before, so guards must not be nested: an inner
// one would end the UTF-8 mode of an outer one.
struct Utf8Switch {
    explicit Utf8Switch(bool on) { utf8Output = on; }
    ~Utf8Switch() { utf8Output = false; }
};

std::string hex(const std::string& bytes)
{
    std::string out;
    char buffer[4];
    // A signed char would widen 0x89 to a negative int and print FFFFFF89. As unsigned it gives
    // "89 ", which with its terminator fills the four-byte buffer.
    for (unsigned char c : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X ", c);
        out += buffer;
    }
    if (!out.empty())
        out.pop_back();
    return out;
}

std::string readFile(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    // An int keeps EOF apart from a byte of value 0xFF.
    int c;
    while ((c = std::fgetc(file)) != EOF)
        text.push_back(static_cast<char>(c));
    return text;
}

} // namespace

TEST(ToConsole, ConvertsToShiftJisOrKeepsUtf8)
{
    const std::string text = "解析中: ";
    {
        Utf8Switch off(false);
        EXPECT_EQ(hex(toConsole(text)), "89 F0 90 CD 92 86 3A 20");
    }
    {
        Utf8Switch on(true);
        EXPECT_EQ(toConsole(text), text);
        // Three kanji of three bytes, a colon and a space make 11; in Shift-JIS the kanji take two
        // bytes each, which gives the 8 above.
        EXPECT_EQ(text.size(), 11u);
        // No decoding with the switch on: invalid UTF-8 passes unchanged.
        EXPECT_EQ(toConsole("\xff\xfe"), "\xff\xfe");
    }
}

TEST(ToConsole, AsciiIsTheSameInBothModes)
{
    for (bool on : {false, true}) {
        Utf8Switch mode(on);
        EXPECT_EQ(toConsole("Usage: x -p 100"), "Usage: x -p 100");
        EXPECT_EQ(consoleToWide("100,200-300"), L"100,200-300");
    }
}

TEST(ConsoleToWide, DecodesTheConsoleEncoding)
{
    {
        Utf8Switch off(false);
        EXPECT_EQ(consoleToWide("\x82\xa0"), L"あ");
    }
    {
        Utf8Switch on(true);
        EXPECT_EQ(consoleToWide("あ"), L"あ");
    }
}

TEST(WideToConsole, EncodesForTheChosenConsole)
{
    Utf8Switch off(false);
    EXPECT_EQ(hex(wideToConsole(L"エラー")), "83 47 83 89 81 5B");
    utf8Output = true;
    EXPECT_EQ(wideToConsole(L"エラー"), "エラー");
}

TEST(ConsolePrintf, WritesConvertedAndReturnsTheFormattedLength)
{
    {
        Utf8Switch off(false);
        testing::internal::CaptureStdout();
        int n = consolePrintf("%s", "エラー:");
        // Three katakana of two bytes and the colon are written, 7 bytes, while the return value
        // counts the UTF-8 text before conversion: 3 * 3 + 1 = 10.
        EXPECT_EQ(testing::internal::GetCapturedStdout().size(), 7u);
        EXPECT_EQ(n, 10);
    }
    {
        Utf8Switch on(true);
        testing::internal::CaptureStdout();
        int n = consolePrintf("%s", "エラー:");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "エラー:");
        EXPECT_EQ(n, 10);
    }
}

TEST(ConsolePrintf, EmptyFormatWritesNothing)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(consolePrintf("%s", ""), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(ConsolePrintf, LongTextIsPrintedWhole)
{
    Utf8Switch on(true);
    std::string longText(5000, 'x');
    testing::internal::CaptureStdout();
    EXPECT_EQ(consolePrintf("[%s]", longText.c_str()), 5002);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[" + longText + "]");
}

TEST(FileFprintf, WritesUtf8UnconvertedInBothModes)
{
    for (bool on : {false, true}) {
        Utf8Switch mode(on);
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::string longText(3000, 'y');
        // Four katakana of three bytes, two blanks and the digit make the 15.
        EXPECT_EQ(fileFprintf(file, "ファイル %d %s", 7, longText.c_str()), 15 + 3000);
        EXPECT_EQ(readFile(file), "ファイル 7 " + longText);
        std::fclose(file);
    }
}

// Undecodable bytes must not cut the text short: each becomes U+FFFD and decoding goes on.
TEST(Babel, UndecodableBytesBecomeReplacementCharacters)
{
    struct Case {
        std::string bytes;
        std::wstring text;
    } cases[] = {
        {"a\x80z", L"a\uFFFDz"},
        {"a\xa0z", L"a\uFFFDz"},
        {"a\xfd\xfe\xffz", L"a\uFFFD\uFFFD\uFFFDz"},
        {"ab\x82", L"ab\uFFFD"},
        {"\x5c\x81\x60", L"\\\uFF5E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sjisToWide(c.bytes), c.text) << hex(c.bytes);
}

TEST(Babel, UnencodableCharactersAreSubstituted)
{
    EXPECT_EQ(wideToSjis(L"a\u00e9b"), "a?b");
    EXPECT_EQ(wideToUtf8(L"\u00e9"), "\xc3\xa9");
    EXPECT_EQ(utf8ToWide("a\xffz"), L"a\uFFFDz");
}
