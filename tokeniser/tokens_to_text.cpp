// Tape image to text listing, for mode 5 or mode 6.
#include "tokeniser/tokens_to_text.h"

#include "tokeniser/char_codes.h"
#include "tokeniser/keyword_tables.h"
#include "tokeniser/tape_image.h"

#include <array>
#include <cstdio>
#include <new>
#include <string>
#include <utility>

namespace {

// Run state of one listing.
struct ListingState {
    const std::string& image;
    bool asciiSwitch = false;
    std::size_t cursor = 0;
    bool ended = false;  // a read went past the end of the image
    std::string listing {};
    int currentLineNumber = 0;
    bool graphicPrefixSet = false;
};

// Past the end the image reads as 0, the line end, which ends every line and
// raw area, so that the listing stops soon after; the caller then reports it.
int readByte(ListingState& state)
{
    if (state.cursor >= state.image.size()) {
        state.ended = true;
        return 0;
    }
    return static_cast<unsigned char>(state.image[state.cursor++]);
}

// A byte beyond the end of the image reads as -1.
int peekByte(const ListingState& state, std::size_t offset)
{
    std::size_t at = state.cursor + offset;
    return at < state.image.size() ? static_cast<unsigned char>(state.image[at]) : -1;
}

unsigned readWord(ListingState& state)
{
    unsigned low = readByte(state);
    return low | static_cast<unsigned>(readByte(state)) << 8;
}

void emitChar(ListingState& state, int code)
{
    if (code == graphicPrefix)
        state.graphicPrefixSet = true;
    else
        appendSjisChar(state.listing, code, state.asciiSwitch, state.graphicPrefixSet);
}

void emitText(ListingState& state, const char* text)
{
    for (; *text; ++text)
        emitChar(state, static_cast<unsigned char>(*text));
}

void emitSlot(ListingState& state, const char (&slot)[8])
{
    for (int i = 0; i < 8 && slot[i]; ++i)
        emitChar(state, static_cast<unsigned char>(slot[i]));
}

void emitLineEnd(ListingState& state)
{
    emitChar(state, '\n');
}

void emitFormatted(ListingState& state, const char* format, unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    emitText(state, text);
}

void emitDecimal(ListingState& state, unsigned value)
{
    emitFormatted(state, "%u", value);
}

void emitHex(ListingState& state, unsigned value)
{
    emitFormatted(state, "%X", value);
}

void emitOctal(ListingState& state, unsigned value)
{
    emitFormatted(state, "%o", value);
}

void emitFloat(ListingState& state, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.8G", value);
    emitText(state, text);
}

double readFloat(ListingState& state)
{
    std::array<unsigned char, 5> bytes {};
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(readByte(state));
    return decodeFloat5(bytes);
}

// Returns ':' when the item ends at a colon and the body goes on, 0 at the line
// end. A ':' right after the graphic prefix is the carrier of 時, not the end.
int copyDataItem(ListingState& state)
{
    bool quoted = false;
    bool afterPrefix = false;
    for (;;) {
        int b = readByte(state);
        if (b == 0) {
            emitLineEnd(state);
            return 0;
        }
        emitChar(state, b);
        if (b == '"')
            quoted = !quoted;
        else if (b == ':' && !quoted && !afterPrefix)
            return ':';
        afterPrefix = b == graphicPrefix;
    }
}

void copyRestOfLine(ListingState& state)
{
    for (int b; (b = readByte(state)) != 0;)
        emitChar(state, b);
    emitLineEnd(state);
}

// After the opening double quote; returns it when closed, 0 at the line end.
int copyQuotedString(ListingState& state)
{
    for (;;) {
        int b = readByte(state);
        if (b == 0) {
            emitLineEnd(state);
            return 0;
        }
        emitChar(state, b);
        if (b == '"')
            return b;
    }
}

void detokeniseLineMode5(ListingState& state)
{
    for (;;) {
        int b = readByte(state);
        if (b == 0) {
            emitLineEnd(state);
            return;
        }
        if (b >= 0x80 && b <= 0xF9) {
            // A graphic character whose carrier is '?' was stored as the PRINT
            // alias; listing PRINT would lose the character.
            if (b == mode5PrintToken && state.graphicPrefixSet)
                emitChar(state, '?');
            else
                emitSlot(state, mode5KeywordTexts[b - 0x80]);
            if (b == mode5DataToken && copyDataItem(state) == 0)
                return;
            if (b == mode5RemToken) {
                copyRestOfLine(state);
                return;
            }
            continue;
        }
        emitChar(state, b);
        if (b == '"' && copyQuotedString(state) == 0)
            return;
    }
}

// The ':' stored before ELSE and before the REM of an apostrophe comment is not listed.
void listColonMode6(ListingState& state)
{
    if (peekByte(state, 0) == mode6RemToken && peekByte(state, 1) == mode6ApostropheToken) {
        readByte(state);
        return;
    }
    if (peekByte(state, 0) == mode6ElseToken)
        return;
    emitChar(state, ':');
}

// A byte that is neither a number token nor a keyword; false when the line is done.
bool listPlainByteMode6(ListingState& state, int b)
{
    if (b == 0) {
        emitLineEnd(state);
        return false;
    }
    if (b == ':') {
        listColonMode6(state);
        return true;
    }
    emitChar(state, b);
    return !(b == '"' && copyQuotedString(state) == 0);
}

// False when the line is done.
bool listKeywordMode6(ListingState& state, int b)
{
    const char (&slot)[8] = mode6KeywordTexts[b - 0x80];
    if (!slot[0]) {
        emitChar(state, b);
        return true;
    }
    emitSlot(state, slot);
    if (b == mode6DataToken)
        return copyDataItem(state) != 0;
    if (b == mode6RemToken || b == mode6ApostropheToken) {
        copyRestOfLine(state);
        return false;
    }
    return true;
}

// False when the line is done.
bool listFunctionMode6(ListingState& state)
{
    int b = readByte(state);
    if (b >= 0x80 && mode6FunctionTexts[b - 0x80][0]) {
        emitSlot(state, mode6FunctionTexts[b - 0x80]);
        return true;
    }
    emitChar(state, mode6FunctionPage);
    return listPlainByteMode6(state, b);
}

void detokeniseLineMode6(ListingState& state)
{
    for (bool goesOn = true; goesOn;) {
        int b = readByte(state);
        switch (b) {
        case 0:
            emitLineEnd(state);
            goesOn = false;
            break;
        case '\n':
            emitLineEnd(state);
            break;
        case octalToken:
            emitText(state, "&O");
            emitOctal(state, readWord(state));
            break;
        case hexToken:
            emitText(state, "&H");
            emitHex(state, readWord(state));
            break;
        case unsignedToken:
        case lineNumberToken:
        case wordIntegerToken:
            emitDecimal(state, readWord(state));
            break;
        case byteIntegerToken:
            emitDecimal(state, readByte(state));
            break;
        case floatToken:
            emitFloat(state, readFloat(state));
            break;
        case mode6FunctionPage:
            goesOn = listFunctionMode6(state);
            break;
        default:
            if (b >= digitTokenBase && b <= tenToken)
                emitDecimal(state, b - digitTokenBase);
            else if (b >= 0x80)
                goesOn = listKeywordMode6(state, b);
            else
                goesOn = listPlainByteMode6(state, b);
        }
    }
}

void readTapeHeader(ListingState& state)
{
    state.currentLineNumber = 0;
    for (int run = 0; run < headerMarkLength && !state.ended;)
        run = readByte(state) == headerMarkByte ? run + 1 : 0;
    emitText(state, "Filename: ");
    for (int i = 0; i < programNameLength; ++i) {
        int b = readByte(state);
        emitChar(state, b == 0 ? ' ' : b);
    }
    emitLineEnd(state);
    emitLineEnd(state);
}

ListingResult listingFailure(const ListingState& state, const char* message)
{
    ListingResult result;
    result.message = message;
    result.lineNumber = state.currentLineNumber;
    return result;
}

ListingResult listHeaderAndLines(ListingState& state, BasicMode mode)
{
    readTapeHeader(state);
    if (state.ended)
        return listingFailure(state, "EOF reached");
    for (;;) {
        int low = readByte(state);
        int high = readByte(state);
        if (state.ended)
            return listingFailure(state, "EOF reached");
        if (low == 0 && high == 0)
            break;
        unsigned lineNumber = readWord(state);
        if (state.ended)
            return listingFailure(state, "EOF reached");
        state.currentLineNumber = static_cast<int>(lineNumber);
        emitDecimal(state, lineNumber);
        emitChar(state, ' ');
        if (mode == BasicMode::mode6)
            detokeniseLineMode6(state);
        else
            detokeniseLineMode5(state);
        if (state.ended)
            return listingFailure(state, "EOF reached");
    }
    ListingResult result;
    result.ok = true;
    result.listing = std::move(state.listing);
    return result;
}

} // namespace

ListingResult listImage(const std::string& image, BasicMode mode, bool asciiSwitch)
{
    ListingState state {image};
    state.asciiSwitch = asciiSwitch;
    try {
        return listHeaderAndLines(state, mode);
    } catch (const std::bad_alloc&) {
        // A listing is several times the size of its image.
        state.listing = std::string();
        return listingFailure(state, "Memory allocation error!");
    }
}
