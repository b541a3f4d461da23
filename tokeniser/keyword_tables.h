// Keyword tokens of modes 5 and 6: the search tables of the tokeniser and the
// token-indexed texts of the lister.
#pragma once
#include <cstdint>

struct KeywordEntry {
    const char* text;    // upper case; null ends a table
    std::int32_t token;  // one byte, or 0xFF00 + b for the mode 6 pair 0xFF, b
};

// In search order: no entry is a prefix of a later one, so the first match is
// also the longest.
extern const KeywordEntry mode5KeywordTable[124];
extern const KeywordEntry mode6KeywordTable[188];

// Slots for 0x80 to 0xFF, the keyword padded with NULs; an empty slot has no keyword.
extern const char mode5KeywordTexts[128][8];
extern const char mode6KeywordTexts[128][8];
extern const char mode6FunctionTexts[128][8];  // second byte of 0xFF, b

// Mode 5 tokens with rules of their own.
constexpr int mode5DataToken = 0x83;
constexpr int mode5RemToken = 0x8E;
constexpr int mode5PrintToken = 0x95;

// Mode 6 tokens with rules of their own.
constexpr int mode6DataToken = 0x84;
constexpr int mode6RemToken = 0x8F;
constexpr int mode6ApostropheToken = 0xE9;
constexpr int mode6ElseToken = 0x9F;
constexpr int mode6ThenToken = 0xDD;
constexpr int mode6MinusToken = 0xF4;
constexpr int mode6FunctionPage = 0xFF;
