// The machine's one-byte character set against Shift_JIS (code page 932).
#pragma once
#include <cstdint>
#include <string>

// Shift_JIS code (lead byte << 8 | trail byte) of each machine code, 0 where none.
extern const std::int32_t sjisCodeTable[256];
// Voiced and semi-voiced kana, which the machine writes as base kana and mark.
extern const std::int32_t voicedKanaTable[51];

// Converts one Shift_JIS source line to machine codes in place. Returns false
// when a character has no machine code (a NUL byte counts as such).
bool convertLineToMachineCodes(std::string& line);

// The geta mark, listed for a code that has no Shift_JIS character, so that a
// listing never holds a NUL byte.
constexpr std::int32_t getaMark = 0x81AC;

// Appends the bytes that one machine code is listed as. With the graphic prefix
// set the code is a carrier; the flag is cleared.
void appendSjisChar(std::string& out, int code, bool asciiSwitch, bool& graphicPrefixSet);
