// BASIC text file to tape image, for mode 5 or mode 6.
#include "tokeniser/tokeniser.h"

#include "tokeniser/char_codes.h"
#include "tokeniser/file_identity.h"
#include "tokeniser/keyword_tables.h"
#include "tokeniser/tape_image.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int lookAheadLength = 8;
constexpr int largestLineNumber = 65535;

// Run state of the one conversion of this process.
struct ConversionState {
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
    std::string tapePath;
    // One source line with its line end, then converted in place and NUL-terminated.
    std::string line;
    int committed = 0;
    int cursor = 0;
    std::array<unsigned char, lookAheadLength> lookAhead {};
    int currentLineNumber = 0;
    int lastLineNumber = -1;
};

ConversionState state;

// Mode 6 step of the body tokeniser.
enum class Step { nextItem, noKeyword, afterChar, keepLineNumbers, decimalNumber, keywordFound };

struct ParsedNumber {
    double value = 0;
    std::uint32_t lowBits = 0;  // octal and hexadecimal: the value modulo 2^32
    bool fraction = false;
};

bool isLineEnd(unsigned char b)
{
    // A NUL cannot come from the source (it is an illegal character), only from
    // the buffer's terminator.
    return b == '\r' || b == '\n' || b == 0;
}

bool isDigit(unsigned char b)
{
    return b >= '0' && b <= '9';
}

bool isAsciiLetter(unsigned char b)
{
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

unsigned char upperAscii(unsigned char b)
{
    return b >= 'a' && b <= 'z' ? b - 'a' + 'A' : b;
}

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
    std::exit(1);
}

void putByte(int b)
{
    std::fputc(b & 0xFF, state.output);
}

void putWord(unsigned value)
{
    putByte(value & 0xFF);
    putByte((value >> 8) & 0xFF);
}

unsigned char byteAt(int index)
{
    return index >= 0 && index < static_cast<int>(state.line.size()) ? state.line[index] : 0;
}

unsigned char nextChar()
{
    return byteAt(state.cursor++);
}

void ungetChars(int n)
{
    state.cursor -= n;
}

void commitCursor()
{
    state.committed = state.cursor;
}

void advanceCursor(int n)
{
    state.committed += n;
    state.cursor = state.committed;
}

void copyCharUpper()
{
    putByte(upperAscii(byteAt(state.committed)));
    advanceCursor(1);
}

void writeTapeHeader(const std::string& programName)
{
    for (int i = 0; i < headerMarkLength; ++i)
        putByte(headerMarkByte);
    for (int i = 0; i < programNameLength; ++i)
        putByte(i < static_cast<int>(programName.size()) ? programName[i] : 0);
}

void writeTapeTrailer()
{
    for (int i = 0; i < trailerLength; ++i)
        putByte(0);
}

void writeFloat5(double x)
{
    for (unsigned char b : encodeFloat5(x))
        putByte(b);
}

void writeFloatToken(double x)
{
    putByte(floatToken);
    writeFloat5(x);
}

// Returns 1 at the end of the input. A line of any length is read whole, and a
// last line without a line end gets one.
int readSourceLine()
{
    state.committed = 0;
    state.cursor = 0;
    state.line.clear();
    int c;
    while ((c = std::getc(state.input)) != EOF) {
        state.line.push_back(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    if (state.line.empty())
        return 1;
    if (state.line.back() != '\n')
        state.line.push_back('\n');
    if (!convertLineToMachineCodes(state.line))
        failWithLineNumber("Illegal character found in next of");
    state.line.push_back('\0');
    return 0;
}

// Returns the line number, or -1 for a line to skip (empty, blank, or a lone number).
int parseLineHeader(int mode)
{
    state.currentLineNumber = -1;
    int p = 0;
    while (byteAt(p) == ' ')
        ++p;
    if (isLineEnd(byteAt(p)))
        return -1;
    int blanks = 0;
    if (isDigit(byteAt(p))) {
        // Saturates far above the largest line number, which rejects it anyway.
        std::int64_t number = 0;
        while (isDigit(byteAt(p))) {
            number = number * 10 + (byteAt(p) - '0');
            if (number > INT32_MAX)
                number = INT32_MAX;
            ++p;
        }
        state.currentLineNumber = static_cast<int>(number);
        while (byteAt(p) == ' ') {
            ++blanks;
            ++p;
        }
        if (isLineEnd(byteAt(p)))
            return -1;
    }
    if (state.currentLineNumber > largestLineNumber
        || state.lastLineNumber >= state.currentLineNumber)
        failWithLineNumber("Illegal line number found in");
    state.lastLineNumber = state.currentLineNumber;
    state.cursor = p;
    commitCursor();
    putByte(linkPlaceholder);
    putByte(linkPlaceholder);
    putWord(static_cast<unsigned>(state.currentLineNumber));
    if (mode != 0) {
        for (int i = 1; i < blanks; ++i)
            putByte(' ');
    }
    return state.currentLineNumber;
}

void fillLookAhead()
{
    state.lookAhead.fill(0);
    state.cursor = state.committed;
    for (int i = 0; i < lookAheadLength; ++i) {
        unsigned char b = upperAscii(nextChar());
        state.lookAhead[i] = b;
        if (b == 0)
            break;
    }
}

// The positions of a table's entries by their first byte, in search order: only
// those can match, so the first match among them is the table's first match.
struct KeywordIndex {
    std::array<std::vector<int>, 256> byFirstByte;
};

KeywordIndex indexKeywords(const KeywordEntry* table)
{
    KeywordIndex index;
    for (int i = 0; table[i].text; ++i)
        index.byFirstByte[static_cast<unsigned char>(table[i].text[0])].push_back(i);
    return index;
}

// Position of the first entry whose text begins the look-ahead, or -1. On a
// match the keyword is consumed.
int findKeyword(const KeywordEntry* table, const KeywordIndex& index)
{
    fillLookAhead();
    for (int i : index.byFirstByte[state.lookAhead[0]]) {
        std::size_t length = std::strlen(table[i].text);
        if (std::memcmp(table[i].text, state.lookAhead.data(), length) == 0) {
            advanceCursor(static_cast<int>(length));
            return i;
        }
    }
    return -1;
}

int matchKeywordMode5()
{
    static const KeywordIndex index = indexKeywords(mode5KeywordTable);
    int i = findKeyword(mode5KeywordTable, index);
    return i < 0 ? 0 : mode5KeywordTable[i].token;
}

int matchKeywordMode6()
{
    static const KeywordIndex index = indexKeywords(mode6KeywordTable);
    return findKeyword(mode6KeywordTable, index);
}

// After the opening double quote: through the closing one, or up to the line end.
void copyStringLiteral()
{
    for (;;) {
        unsigned char c = nextChar();
        if (isLineEnd(c)) {
            ungetChars(1);
            break;
        }
        putByte(c);
        if (c == '"')
            break;
    }
    commitCursor();
}

// After DATA: through the first ':' outside double quotes, or up to the line end.
// A ':' right after the graphic prefix is the carrier of 時, not the end.
void copyDataItem()
{
    bool quoted = false;
    bool afterPrefix = false;
    for (;;) {
        unsigned char c = nextChar();
        if (isLineEnd(c)) {
            ungetChars(1);
            break;
        }
        putByte(c);
        if (c == '"')
            quoted = !quoted;
        else if (c == ':' && !quoted && !afterPrefix)
            break;
        afterPrefix = c == graphicPrefix;
    }
    commitCursor();
}

void copyRestOfLine()
{
    for (;;) {
        unsigned char c = nextChar();
        if (isLineEnd(c)) {
            ungetChars(1);
            break;
        }
        putByte(c);
    }
    commitCursor();
}

void tokeniseLineMode5()
{
    for (;;) {
        int token = matchKeywordMode5();
        if (token) {
            putByte(token);
            if (token == mode5DataToken)
                copyDataItem();
            else if (token == mode5RemToken)
                copyRestOfLine();
            continue;
        }
        unsigned char head = state.lookAhead[0];
        if (isLineEnd(head)) {
            putByte(0);
            return;
        }
        copyCharUpper();
        if (head == '"')
            copyStringLiteral();
    }
}

int digitValue(unsigned char b, int base)
{
    int value = -1;
    if (isDigit(b))
        value = b - '0';
    else if (b >= 'A' && b <= 'F')
        value = b - 'A' + 10;
    else if (b >= 'a' && b <= 'f')
        value = b - 'a' + 10;
    return value < base ? value : -1;
}

// Reads a number at the read cursor in base 10, 16 or 8; the first byte that is
// not part of it is left unconsumed.
ParsedNumber parseNumber(int base)
{
    ParsedNumber number;
    unsigned char c = nextChar();
    for (int d; (d = digitValue(c, base)) >= 0; c = nextChar()) {
        number.value = number.value * base + d;
        // Wraps modulo 2^32, which keeps the low 16 bits exact.
        number.lowBits = number.lowBits * static_cast<std::uint32_t>(base)
                         + static_cast<std::uint32_t>(d);
    }
    if (base == 10 && c == '.') {
        number.fraction = true;
        double weight = 0.1;
        for (c = nextChar(); isDigit(c); c = nextChar()) {
            number.value += (c - '0') * weight;
            weight *= 0.1;
        }
    }
    ungetChars(1);
    commitCursor();
    return number;
}

bool takesLineNumber(int token)
{
    switch (token) {
    case mode6ThenToken:
    case mode6ElseToken:
    case 0x89:  // GOTO
    case 0x8A:  // RUN
    case 0x8C:  // RESTORE
    case 0x8D:  // GOSUB
    case 0x93:  // LIST
    case 0x9C:  // LLIST
    case 0xA6:  // RESUME
    case 0xA7:  // DELETE
    case 0xA8:  // AUTO
    case 0xA9:  // RENUM
        return true;
    default:
        return false;
    }
}

void writeTokenMode6(int token)
{
    if (token == mode6ElseToken) {
        putByte(':');
        putByte(token);
    } else if (token == mode6ApostropheToken) {
        putByte(':');
        putByte(mode6RemToken);
        putByte(token);
    } else if (token > 0xFF) {
        putByte(mode6FunctionPage);
        putByte(token);
    } else {
        putByte(token);
    }
}

void writeIntegerMode6(int n)
{
    if (n <= 9) {
        putByte(digitTokenBase + n);
    } else if (n <= 255) {
        putByte(byteIntegerToken);
        putByte(n);
    } else {
        putByte(wordIntegerToken);
        putWord(static_cast<unsigned>(n));
    }
}

// Writes a hexadecimal or octal constant when the look-ahead begins with one.
bool writeRadixConstant()
{
    if (state.lookAhead[0] != '&')
        return false;
    int base = state.lookAhead[1] == 'H' ? 16 : state.lookAhead[1] == 'O' ? 8 : 0;
    if (base == 0)
        return false;
    putByte(base == 16 ? hexToken : octalToken);
    advanceCursor(2);
    ParsedNumber number = parseNumber(base);
    putWord(number.lowBits & 0xFFFF);
    return true;
}

// Copies the character at the committed position; a letter takes the digits
// right after it along as characters, so that A1 stays a name.
void copyCharacterMode6(unsigned char head)
{
    copyCharUpper();
    if (head == '"') {
        copyStringLiteral();
    } else if (isAsciiLetter(head)) {
        unsigned char c;
        while (isDigit(c = nextChar()))
            putByte(c);
        ungetChars(1);
        commitCursor();
    }
}

// The mode 6 body tokeniser: each step returns the next. While lineNumbers is
// set, a number is a line number (after GOTO, THEN and the like).
struct Mode6Tokeniser {
    bool lineNumbers = false;
    int entry = -1;           // position of the keyword found
    unsigned char head = 0;   // first look-ahead byte after a failed match

    int token() const { return mode6KeywordTable[entry].token; }

    Step keywordOr(Step notFound)
    {
        entry = matchKeywordMode6();
        return entry >= 0 ? Step::keywordFound : notFound;
    }

    Step nextItem()
    {
        Step next = keywordOr(Step::noKeyword);
        if (next == Step::keywordFound)
            lineNumbers = lineNumbers && token() == mode6MinusToken;
        return next;
    }

    // A '-' after a line number or a separator keeps line numbers going (LIST 10-20).
    Step keepLineNumbers()
    {
        Step next = keywordOr(Step::noKeyword);
        lineNumbers = next == Step::noKeyword || token() == mode6MinusToken;
        return next;
    }

    Step noKeyword()
    {
        head = state.lookAhead[0];
        if (isDigit(head) || head == '.')
            return Step::decimalNumber;
        if (writeRadixConstant())
            return Step::nextItem;
        copyCharacterMode6(head);
        return Step::afterChar;
    }

    Step afterChar()
    {
        if (!lineNumbers)
            return Step::nextItem;
        if (head == ' ' || head == ',')
            return Step::keepLineNumbers;
        lineNumbers = false;
        return keywordOr(Step::noKeyword);
    }

    Step decimalNumber()
    {
        state.cursor = state.committed;
        ParsedNumber number = parseNumber(10);
        double v = number.value;
        if (number.fraction || (lineNumbers && v > largestLineNumberToken)) {
            writeFloatToken(v);
            return Step::nextItem;
        }
        if (lineNumbers) {
            putByte(lineNumberToken);
            putWord(static_cast<unsigned>(v));
            return Step::keepLineNumbers;
        }
        if (v > largestWordInteger) {
            writeFloatToken(v);
            return Step::nextItem;
        }
        writeIntegerMode6(static_cast<int>(v));
        return keywordOr(Step::noKeyword);
    }

    Step keywordFound()
    {
        int t = token();
        writeTokenMode6(t);
        if (t == mode6DataToken) {
            copyDataItem();
            return Step::nextItem;
        }
        if (t == mode6RemToken || t == mode6ApostropheToken) {
            copyRestOfLine();
            return Step::nextItem;
        }
        return takesLineNumber(t) ? keepLineNumbers() : Step::nextItem;
    }
};

void tokeniseLineMode6()
{
    Mode6Tokeniser tokeniser;
    for (Step step = Step::nextItem;;) {
        switch (step) {
        case Step::nextItem:
            step = tokeniser.nextItem();
            break;
        case Step::noKeyword:
            if (isLineEnd(state.lookAhead[0])) {
                putByte(0);
                return;
            }
            step = tokeniser.noKeyword();
            break;
        case Step::afterChar:
            step = tokeniser.afterChar();
            break;
        case Step::keepLineNumbers:
            step = tokeniser.keepLineNumbers();
            break;
        case Step::decimalNumber:
            step = tokeniser.decimalNumber();
            break;
        case Step::keywordFound:
            step = tokeniser.keywordFound();
            break;
        }
    }
}

[[noreturn]] void failToOpen(const char* format, const std::string& path)
{
    std::fprintf(stderr, format, path.c_str());
    closeFiles();
    std::exit(1);
}

void openFiles(const std::string& textPath, const std::string& tapePath)
{
    state.input = std::fopen(textPath.c_str(), "r");
    if (!state.input || isDirectory(state.input))
        failToOpen("Can't open input file %s\n", textPath);
    if (isSameFile(state.input, tapePath))
        failToOpen("Output file is the input file %s\n", tapePath);
    state.output = std::fopen(tapePath.c_str(), "wb");
    if (!state.output)
        failToOpen("Can't open output file %s\n", tapePath);
}

// A full disk shows only when the buffered bytes go out.
void closeOutputChecked()
{
    bool failed = std::ferror(state.output) != 0;
    failed = std::fclose(state.output) != 0 || failed;
    state.output = nullptr;
    if (failed)
        failToOpen("Can't write output file %s\n", state.tapePath);
}

} // namespace

int convertFile(int mode, const std::string& textPath, const std::string& tapePath,
                const std::string& programName)
{
    state = ConversionState();
    state.tapePath = tapePath;
    openFiles(textPath, tapePath);
    writeTapeHeader(programName);
    while (readSourceLine() == 0) {
        if (parseLineHeader(mode) < 0)
            continue;
        if (mode != 0)
            tokeniseLineMode6();
        else
            tokeniseLineMode5();
    }
    writeTapeTrailer();
    std::fclose(state.input);
    state.input = nullptr;
    closeOutputChecked();
    return 0;
}
