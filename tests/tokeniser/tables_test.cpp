// The tables against the characters printed beside their codes, and the
// ordering rules the keyword search depends on.
#include "console/babel.h"
#include "tokeniser/char_codes.h"
#include "tokeniser/keyword_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

// The character of each machine code, rows of 16; '-' where the code has none.
const char* const printedRows[16] = {
    u8"-月火水木金土日年円時分秒百千万",
    u8"π┻┳┫┣╋┃━┏┓┗┛×大中小",
    u8"　！”＃＄％＆’（）＊＋，－．／",
    u8"０１２３４５６７８９：；＜＝＞？",
    u8"＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ",
    u8"ＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿",
    u8"-ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏ",
    u8"ｐｑｒｓｔｕｖｗｘｙｚ｛｜｝～　",
    u8"▲▼★◆○●をぁぃぅぇぉゃゅょっ",
    u8"-あいうえおかきくけこさしすせそ",
    u8"-。「」、・ヲァィゥェォャュョッ",
    u8"ーアイウエオカキクケコサシスセソ",
    u8"タチツテトナニヌネノハヒフヘホマ",
    u8"ミムメモヤユヨラリルレロワン゛゜",
    u8"たちつてとなにぬねのはひふへほま",
    u8"みむめもやゆよらりるれろわん--",
};

// The voiced and semi-voiced kana in table order.
const char* const printedVoiced = u8"がぎぐげござじずぜぞだぢづでどばびぶべぼガギグゲゴザジズゼゾダヂヅデドバビブベボぱぴぷぺぽパピプペポヴ";

// The high byte goes first, as the lead byte of the character: 0x8140 becomes the bytes 81 40. An
// entry of 0 would give two NUL bytes, so the caller passes over it beforehand.
std::wstring sjisCharOf(std::int32_t code)
{
    std::string twoBytes {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    return sjisToWide(twoBytes);
}

TEST(TokeniserCharacterTable, EveryEntryIsThePrintedCharacter)
{
    for (int row = 0; row < 16; ++row) {
        // In UTF-8 these characters take up to three bytes, so only the wide string can be indexed
        // by column. The size is asserted because printed[col] relies on it.
        std::wstring printed = utf8ToWide(printedRows[row]);
        ASSERT_EQ(printed.size(), 16u) << "row " << row;
        for (int col = 0; col < 16; ++col) {
            int code = row * 16 + col;
            std::int32_t entry = sjisCodeTable[code];
            if (printed[col] == L'-') {
                EXPECT_EQ(entry, 0) << "code " << code;
                continue;
            }
            EXPECT_GE(entry, 0x8140) << "code " << code;
            EXPECT_EQ(sjisCharOf(entry), std::wstring(1, printed[col])) << "code " << code;
        }
    }
}

TEST(TokeniserCharacterTable, VoicedKanaAreThePrintedCharactersAndFollowTheirBase)
{
    std::wstring printed = utf8ToWide(printedVoiced);
    ASSERT_EQ(printed.size(), 51u);
    // In Shift_JIS a voiced kana comes one code after its base and a semi-voiced one two: 0x82AA
    // (が) leads to 0x82A9 (か), 0x8370 (パ) to 0x836E (ハ). Forty voiced kana come first, then ten
    // semi-voiced. The last, ヴ, has no base beside it, so ウ is given outright as 0x8345.
    for (int i = 0; i < 51; ++i) {
        EXPECT_EQ(sjisCharOf(voicedKanaTable[i]), std::wstring(1, printed[i])) << "position " << i;
        // The base kana, with which the machine writes it, must be in the character table.
        std::int32_t base = i < 40 ? voicedKanaTable[i] - 1 : i < 50 ? voicedKanaTable[i] - 2 : 0x8345;
        bool found = false;
        for (int code = 0x80; code < 256; ++code)
            found = found || sjisCodeTable[code] == base;
        EXPECT_TRUE(found) << "position " << i;
    }
}

int entryCount(const KeywordEntry* table)
{
    int n = 0;
    while (table[n].text)
        ++n;
    return n;
}

bool isAlias(const char* text)
{
    // These are second spellings of a token that has a keyword of its own. Checks that expect one
    // text for each token have to pass over them.
    return std::strcmp(text, "?") == 0 || std::strcmp(text, "GO TO") == 0;
}

// The entries include the aliases: mode 5 has 122 tokens and "?", which makes 123; mode 6 has 126
// one-byte tokens, 59 two-byte ones and two aliases, which makes 187.
struct KeywordTableCase {
    const char* name;
    const KeywordEntry* table;
    int entries;
    int firstToken;
    int lastToken;
    int twoByteTokens;
};

void PrintTo(const KeywordTableCase& c, std::ostream* os) { *os << c.name; }

class KeywordTable : public testing::TestWithParam<KeywordTableCase> {};

TEST_P(KeywordTable, NoEntryIsAPrefixOfALaterOne)
{
    const KeywordEntry* table = GetParam().table;
    ASSERT_EQ(entryCount(table), GetParam().entries);
    for (int i = 0; table[i].text; ++i) {
        std::size_t length = std::strlen(table[i].text);
        // An empty text would be a prefix of everything, and seven characters are the most that
        // fit the lister's eight-byte slots with a closing zero.
        EXPECT_GE(length, 1u);
        EXPECT_LE(length, 7u);
        // A search that takes the first match would stop at INP and never reach INPUT, so the
        // longer text must stand first. Comparing over the length of the earlier text finds this,
        // and a repeated text too.
        for (int j = i + 1; table[j].text; ++j)
            EXPECT_NE(std::strncmp(table[i].text, table[j].text, length), 0)
                << table[i].text << " hides " << table[j].text;
    }
}

TEST_P(KeywordTable, EachTokenOnceExceptTheAliases)
{
    const KeywordEntry* table = GetParam().table;
    std::map<int, int> uses;
    int twoByte = 0;
    for (int i = 0; table[i].text; ++i) {
        int token = table[i].token;
        if (!isAlias(table[i].text))
            ++uses[token];
        // A two-byte token is held as one number with 0xFF on top: LEFT$, written as FF 81, is
        // 0xFF81.
        if (token > 0xFF) {
            ++twoByte;
            EXPECT_GE(token, 0xFF81);
            EXPECT_LE(token, 0xFFE4);
        } else {
            EXPECT_GE(token, GetParam().firstToken) << table[i].text;
            EXPECT_LE(token, GetParam().lastToken) << table[i].text;
        }
    }
    for (const auto& [token, count] : uses)
        EXPECT_EQ(count, 1) << std::hex << token;
    // The keys are distinct and lie within the range, so when there are as many as the range is
    // wide, it has no gap: 0xF9 - 0x80 + 1 = 122 in mode 5.
    int oneByte = static_cast<int>(uses.size()) - twoByte;
    EXPECT_EQ(oneByte, GetParam().lastToken - GetParam().firstToken + 1);
    EXPECT_EQ(twoByte, GetParam().twoByteTokens);
}

INSTANTIATE_TEST_SUITE_P(
    TokeniserModes, KeywordTable,
    testing::Values(KeywordTableCase {"mode5", mode5KeywordTable, 123, 0x80, 0xF9, 0},
                    KeywordTableCase {"mode6", mode6KeywordTable, 187, 0x81, 0xFE, 59}),
    [](const testing::TestParamInfo<KeywordTableCase>& info) { return std::string(info.param.name); });

TEST(TokeniserKeywordTable, AliasesShareTheirKeywordsTokens)
{
    struct Alias {
        const KeywordEntry* table;
        const char* alias;
        const char* keyword;
    } aliases[] = {{mode5KeywordTable, "?", "PRINT"},
                   {mode6KeywordTable, "?", "PRINT"},
                   {mode6KeywordTable, "GO TO", "GOTO"}};
    for (const Alias& a : aliases) {
        std::map<std::string, int> tokens;
        for (int i = 0; a.table[i].text; ++i)
            tokens[a.table[i].text] = a.table[i].token;
        EXPECT_EQ(tokens.at(a.alias), tokens.at(a.keyword)) << a.alias;
    }
}

// The lister's texts must be the exact inverse of the search tables.
TEST(TokeniserKeywordTexts, AreTheInverseOfTheTables)
{
    struct Inverse {
        const KeywordEntry* table;
        const char (*texts)[8];
        bool twoByte;
        int used;
    } inverses[] = {{mode5KeywordTable, mode5KeywordTexts, false, 122},
                    {mode6KeywordTable, mode6KeywordTexts, false, 126},
                    {mode6KeywordTable, mode6FunctionTexts, true, 59}};
    for (const Inverse& inv : inverses) {
        std::set<int> slots;
        for (int i = 0; inv.table[i].text; ++i) {
            int token = inv.table[i].token;
            if (isAlias(inv.table[i].text) || (token > 0xFF) != inv.twoByte)
                continue;
            // Slots count from 0x80 in the low byte, so 0x81 and 0xFF81 both land in slot 1. That
            // is why the two kinds of token need separate text arrays.
            int slot = (token & 0xFF) - 0x80;
            slots.insert(slot);
            EXPECT_STREQ(inv.texts[slot], inv.table[i].text);
        }
        int used = 0;
        // Now from the texts back to the tokens: an empty slot may not belong to a token, and the
        // count of filled slots shows up a text that no token uses.
        for (int slot = 0; slot < 128; ++slot) {
            if (inv.texts[slot][0])
                ++used;
            else
                EXPECT_EQ(slots.count(slot), 0u);
            for (int k = std::strlen(inv.texts[slot]); k < 8; ++k)
                EXPECT_EQ(inv.texts[slot][k], 0);
        }
        EXPECT_EQ(used, inv.used);
    }
}

} // namespace
