// Tape image to text listing, for mode 5 or mode 6.
#include "tokeniser/tokens_to_text.h"

#include "tokeniser/char_codes.h"
#include "tokeniser/file_identity.h"
#include "tokeniser/keyword_tables.h"
#include "tokeniser/tape_image.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Run state of the one listing of this process.
struct ListingState {
    bool asciiSwitch = false;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
    std::string outputPath;
    std::vector<unsigned char> image;
    std::size_t cursor = 0;
    int currentLineNumber = 0;
    bool graphicPrefixSet = false;
};

ListingState state;

void closeFiles()
{
    if (state.input)
        std::fclose(state.input);
    if (state.output)
        std::fclose(state.output);
    state.input = nullptr;
    state.output = nullptr;
}

[[noreturn]] void failWithLineNumber(const char* message)
{
    std::fprintf(stderr, "%s %d\n", message, state.currentLineNumber);
    closeFiles();
    state.image = std::vector<unsigned char>();
    std::exit(1);
}

int readByte()
{
    if (state.cursor >= state.image.size())
        failWithLineNumber("EOF reached");
    return state.image[state.cursor++];
}

// A byte beyond the end of the image reads as -1.
int peekByte(std::size_t offset)
{
    std::size_t at = state.cursor + offset;
    return at < state.image.size() ? state.image[at] : -1;
}

unsigned readWord()
{
    unsigned low = readByte();
    return low | static_cast<unsigned>(readByte()) << 8;
}

void emitChar(int code)
{
    if (code == graphicPrefix)
        state.graphicPrefixSet = true;
    else
        writeSjisChar(state.output, code, state.asciiSwitch, state.graphicPrefixSet);
}

void emitText(const char* text)
{
    for (; *text; ++text)
        emitChar(static_cast<unsigned char>(*text));
}

void emitSlot(const char (&slot)[8])
{
    for (int i = 0; i < 8 && slot[i]; ++i)
        emitChar(static_cast<unsigned char>(slot[i]));
}

void emitLineEnd()
{
    emitChar('\n');
}

void emitFormatted(const char* format, unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    emitText(text);
}

void emitDecimal(unsigned value)
{
    emitFormatted("%u", value);
}

void emitHex(unsigned value)
{
    emitFormatted("%X", value);
}

void emitOctal(unsigned value)
{
    emitFormatted("%o", value);
}

void emitFloat(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.8G", value);
    emitText(text);
}

double readFloat()
{
    std::array<unsigned char, 5> bytes {};
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(readByte());
    return decodeFloat5(bytes);
}

// Returns ':' when the item ends at a colon and the body goes on, 0 at the line
// end. A ':' right after the graphic prefix is the carrier of 時, not the end.
int copyDataItem()
{
    bool quoted = false;
    bool afterPrefix = false;
    for (;;) {
        int b = readByte();
        if (b == 0) {
            emitLineEnd();
            return 0;
        }
        emitChar(b);
        if (b == '"')
            quoted = !quoted;
        else if (b == ':' && !quoted && !afterPrefix)
            return ':';
        afterPrefix = b == graphicPrefix;
    }
}

void copyRestOfLine()
{
    for (int b; (b = readByte()) != 0;)
        emitChar(b);
    emitLineEnd();
}

// After the opening double quote; returns it when closed, 0 at the line end.
int copyQuotedString()
{
    for (;;) {
        int b = readByte();
        if (b == 0) {
            emitLineEnd();
            return 0;
        }
        emitChar(b);
        if (b == '"')
            return b;
    }
}

void detokeniseLineMode5()
{
    for (;;) {
        int b = readByte();
        if (b == 0) {
            emitLineEnd();
            return;
        }
        if (b >= 0x80 && b <= 0xF9) {
            // A graphic character whose carrier is '?' was stored as the PRINT
            // alias; listing PRINT would lose the character.
            if (b == mode5PrintToken && state.graphicPrefixSet)
                emitChar('?');
            else
                emitSlot(mode5KeywordTexts[b - 0x80]);
            if (b == mode5DataToken && copyDataItem() == 0)
                return;
            if (b == mode5RemToken) {
                copyRestOfLine();
                return;
            }
            continue;
        }
        emitChar(b);
        if (b == '"' && copyQuotedString() == 0)
            return;
    }
}

// The ':' stored before ELSE and before the REM of an apostrophe comment is not listed.
void listColonMode6()
{
    if (peekByte(0) == mode6RemToken && peekByte(1) == mode6ApostropheToken) {
        readByte();
        return;
    }
    if (peekByte(0) == mode6ElseToken)
        return;
    emitChar(':');
}

// A byte that is neither a number token nor a keyword; false when the line is done.
bool listPlainByteMode6(int b)
{
    if (b == 0) {
        emitLineEnd();
        return false;
    }
    if (b == ':') {
        listColonMode6();
        return true;
    }
    emitChar(b);
    return !(b == '"' && copyQuotedString() == 0);
}

// False when the line is done.
bool listKeywordMode6(int b)
{
    const char (&slot)[8] = mode6KeywordTexts[b - 0x80];
    if (!slot[0]) {
        emitChar(b);
        return true;
    }
    emitSlot(slot);
    if (b == mode6DataToken)
        return copyDataItem() != 0;
    if (b == mode6RemToken || b == mode6ApostropheToken) {
        copyRestOfLine();
        return false;
    }
    return true;
}

// False when the line is done.
bool listFunctionMode6()
{
    int b = readByte();
    if (b >= 0x80 && mode6FunctionTexts[b - 0x80][0]) {
        emitSlot(mode6FunctionTexts[b - 0x80]);
        return true;
    }
    emitChar(mode6FunctionPage);
    return listPlainByteMode6(b);
}

void detokeniseLineMode6()
{
    for (bool goesOn = true; goesOn;) {
        int b = readByte();
        switch (b) {
        case 0:
            emitLineEnd();
            goesOn = false;
            break;
        case '\n':
            emitLineEnd();
            break;
        case octalToken:
            emitText("&O");
            emitOctal(readWord());
            break;
        case hexToken:
            emitText("&H");
            emitHex(readWord());
            break;
        case unsignedToken:
        case lineNumberToken:
        case wordIntegerToken:
            emitDecimal(readWord());
            break;
        case byteIntegerToken:
            emitDecimal(readByte());
            break;
        case floatToken:
            emitFloat(readFloat());
            break;
        case mode6FunctionPage:
            goesOn = listFunctionMode6();
            break;
        default:
            if (b >= digitTokenBase && b <= tenToken)
                emitDecimal(b - digitTokenBase);
            else if (b >= 0x80)
                goesOn = listKeywordMode6(b);
            else
                goesOn = listPlainByteMode6(b);
        }
    }
}

void readTapeHeader()
{
    state.currentLineNumber = 0;
    for (int run = 0; run < headerMarkLength;)
        run = readByte() == headerMarkByte ? run + 1 : 0;
    emitText("Filename: ");
    for (int i = 0; i < programNameLength; ++i) {
        int b = readByte();
        emitChar(b == 0 ? ' ' : b);
    }
    emitLineEnd();
    emitLineEnd();
}

// Read to the end rather than by the file's size, so that pipes work too.
void loadInputFile()
{
    try {
        unsigned char chunk[65536];
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, state.input)) > 0)
            state.image.insert(state.image.end(), chunk, chunk + got);
    } catch (const std::bad_alloc&) {
        failWithLineNumber("Memory allocation error!");
    }
    if (std::ferror(state.input))
        failWithLineNumber("File read error!");
}

[[noreturn]] void failToOpen(const char* format, const std::string& path)
{
    std::fprintf(stderr, format, path.c_str());
    closeFiles();
    std::exit(1);
}

void openFiles(const std::string& imagePath, const std::string& listingPath)
{
    state.input = std::fopen(imagePath.c_str(), "rb");
    if (!state.input)
        failToOpen("Can't open input file %s\n", imagePath);
    if (isSameFile(state.input, listingPath))
        failToOpen("Output file is the input file %s\n", listingPath);
    state.output = std::fopen(listingPath.c_str(), "wb");
    if (!state.output)
        failToOpen("Can't open output file %s\n", listingPath);
}

void closeFilesChecked()
{
    std::fclose(state.input);
    state.input = nullptr;
    bool failed = std::ferror(state.output) != 0;
    failed = std::fclose(state.output) != 0 || failed;
    state.output = nullptr;
    if (failed)
        failToOpen("Can't write output file %s\n", state.outputPath);
}

} // namespace

int listTapeImage(int mode, bool asciiSwitch, const std::string& imagePath,
                  const std::string& listingPath)
{
    state = ListingState();
    state.asciiSwitch = asciiSwitch;
    state.outputPath = listingPath;
    openFiles(imagePath, listingPath);
    loadInputFile();
    readTapeHeader();
    for (;;) {
        int low = readByte();
        int high = readByte();
        if (low == 0 && high == 0)
            break;
        state.currentLineNumber = static_cast<int>(readWord());
        emitDecimal(static_cast<unsigned>(state.currentLineNumber));
        emitChar(' ');
        if (mode == 6)
            detokeniseLineMode6();
        else
            detokeniseLineMode5();
    }
    closeFilesChecked();
    state.image = std::vector<unsigned char>();
    return 0;
}
