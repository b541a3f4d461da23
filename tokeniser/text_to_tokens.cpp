// BASIC text to tape image, for mode 5 or mode 6.
#include "tokeniser/text_to_tokens.h"

#include "tokeniser/char_codes.h"
#include "tokeniser/keyword_tables.h"
#include "tokeniser/tape_image.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int lookAheadLength = 8;
constexpr int largestLineNumber = 65535;

// Run state of one conversion.
struct ConversionState {
    const std::string& text;
    std::size_t textPosition = 0;  // start of the next source line
    std::string image {};
    // One source line with its line end, then converted in place and NUL-terminated.
    std::string line {};
    int committed = 0;
    int cursor = 0;
    std::array<unsigned char, lookAheadLength> lookAhead {};
    int currentLineNumber = 0;
    int lastLineNumber = -1;
};

enum class SourceLine { read, end, illegalCharacter };
enum class LineHeader { written, skipped, illegalNumber };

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

void putByte(ConversionState& state, int b)
{
    state.image.push_back(static_cast<char>(b & 0xFF));
}

void putWord(ConversionState& state, unsigned value)
{
    putByte(state, value & 0xFF);
    putByte(state, (value >> 8) & 0xFF);
}

unsigned char byteAt(const ConversionState& state, int index)
{
    return index >= 0 && index < static_cast<int>(state.line.size()) ? state.line[index] : 0;
}

unsigned char nextChar(ConversionState& state)
{
    return byteAt(state, state.cursor++);
}

void ungetChars(ConversionState& state, int n)
{
    state.cursor -= n;
}

void commitCursor(ConversionState& state)
{
    state.committed = state.cursor;
}

void advanceCursor(ConversionState& state, int n)
{
    state.committed += n;
    state.cursor = state.committed;
}

void copyCharUpper(ConversionState& state)
{
    putByte(state, upperAscii(byteAt(state, state.committed)));
    advanceCursor(state, 1);
}

void writeTapeHeader(ConversionState& state, const std::string& programName)
{
    for (int i = 0; i < headerMarkLength; ++i)
        putByte(state, headerMarkByte);
    for (int i = 0; i < programNameLength; ++i)
        putByte(state, i < static_cast<int>(programName.size()) ? programName[i] : 0);
}

void writeTapeTrailer(ConversionState& state)
{
    for (int i = 0; i < trailerLength; ++i)
        putByte(state, 0);
}

void writeFloat5(ConversionState& state, double x)
{
    for (unsigned char b : encodeFloat5(x))
        putByte(state, b);
}

void writeFloatToken(ConversionState& state, double x)
{
    putByte(state, floatToken);
    writeFloat5(state, x);
}

// A CR ends the line only where nothing but line ends follows it; anywhere
// else the text after it would be lost, so it counts as a character the
// machine lacks.
bool hasTextAfterCr(const std::string& line)
{
    std::string::size_type cr = line.find('\r');
    return cr != std::string::npos && line.find_first_not_of("\r\n", cr) != std::string::npos;
}

// A line of any length is read whole, and a last line without a line end gets one.
SourceLine readSourceLine(ConversionState& state)
{
    state.committed = 0;
    state.cursor = 0;
    state.line.clear();
    const std::string& text = state.text;
    if (state.textPosition >= text.size())
        return SourceLine::end;
    std::string::size_type lineEnd = text.find('\n', state.textPosition);
    std::string::size_type next = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
    state.line.assign(text, state.textPosition, next - state.textPosition);
    state.textPosition = next;
    if (state.line.back() != '\n')
        state.line.push_back('\n');
    if (hasTextAfterCr(state.line) || !convertLineToMachineCodes(state.line))
        return SourceLine::illegalCharacter;
    state.line.push_back('\0');
    return SourceLine::read;
}

// Skips a line that is empty, blank, or a lone number.
LineHeader parseLineHeader(ConversionState& state, bool mode6)
{
    state.currentLineNumber = -1;
    int p = 0;
    while (byteAt(state, p) == ' ')
        ++p;
    if (isLineEnd(byteAt(state, p)))
        return LineHeader::skipped;
    int blanks = 0;
    if (isDigit(byteAt(state, p))) {
        // Saturates far above the largest line number, which rejects it anyway.
        std::int64_t number = 0;
        while (isDigit(byteAt(state, p))) {
            number = number * 10 + (byteAt(state, p) - '0');
            if (number > INT32_MAX)
                number = INT32_MAX;
            ++p;
        }
        state.currentLineNumber = static_cast<int>(number);
        while (byteAt(state, p) == ' ') {
            ++blanks;
            ++p;
        }
        if (isLineEnd(byteAt(state, p)))
            return LineHeader::skipped;
    }
    if (state.currentLineNumber > largestLineNumber
        || state.lastLineNumber >= state.currentLineNumber)
        return LineHeader::illegalNumber;
    state.lastLineNumber = state.currentLineNumber;
    state.cursor = p;
    commitCursor(state);
    putByte(state, linkPlaceholder);
    putByte(state, linkPlaceholder);
    putWord(state, static_cast<unsigned>(state.currentLineNumber));
    if (mode6) {
        for (int i = 1; i < blanks; ++i)
            putByte(state, ' ');
    }
    return LineHeader::written;
}

void fillLookAhead(ConversionState& state)
{
    state.lookAhead.fill(0);
    state.cursor = state.committed;
    for (int i = 0; i < lookAheadLength; ++i) {
        unsigned char b = upperAscii(nextChar(state));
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
int findKeyword(ConversionState& state, const KeywordEntry* table, const KeywordIndex& index)
{
    fillLookAhead(state);
    for (int i : index.byFirstByte[state.lookAhead[0]]) {
        std::size_t length = std::strlen(table[i].text);
        if (std::memcmp(table[i].text, state.lookAhead.data(), length) == 0) {
            advanceCursor(state, static_cast<int>(length));
            return i;
        }
    }
    return -1;
}

int matchKeywordMode5(ConversionState& state)
{
    static const KeywordIndex index = indexKeywords(mode5KeywordTable);
    int i = findKeyword(state, mode5KeywordTable, index);
    return i < 0 ? 0 : mode5KeywordTable[i].token;
}

int matchKeywordMode6(ConversionState& state)
{
    static const KeywordIndex index = indexKeywords(mode6KeywordTable);
    return findKeyword(state, mode6KeywordTable, index);
}

// After the opening double quote: through the closing one, or up to the line end.
void copyStringLiteral(ConversionState& state)
{
    for (;;) {
        unsigned char c = nextChar(state);
        if (isLineEnd(c)) {
            ungetChars(state, 1);
            break;
        }
        putByte(state, c);
        if (c == '"')
            break;
    }
    commitCursor(state);
}

// After DATA: through the first ':' outside double quotes, or up to the line end.
// A ':' right after the graphic prefix is the carrier of 時, not the end.
void copyDataItem(ConversionState& state)
{
    bool quoted = false;
    bool afterPrefix = false;
    for (;;) {
        unsigned char c = nextChar(state);
        if (isLineEnd(c)) {
            ungetChars(state, 1);
            break;
        }
        putByte(state, c);
        if (c == '"')
            quoted = !quoted;
        else if (c == ':' && !quoted && !afterPrefix)
            break;
        afterPrefix = c == graphicPrefix;
    }
    commitCursor(state);
}

void copyRestOfLine(ConversionState& state)
{
    for (;;) {
        unsigned char c = nextChar(state);
        if (isLineEnd(c)) {
            ungetChars(state, 1);
            break;
        }
        putByte(state, c);
    }
    commitCursor(state);
}

void tokeniseLineMode5(ConversionState& state)
{
    for (;;) {
        int token = matchKeywordMode5(state);
        if (token) {
            putByte(state, token);
            if (token == mode5DataToken)
                copyDataItem(state);
            else if (token == mode5RemToken)
                copyRestOfLine(state);
            continue;
        }
        unsigned char head = state.lookAhead[0];
        if (isLineEnd(head)) {
            putByte(state, 0);
            return;
        }
        copyCharUpper(state);
        if (head == '"')
            copyStringLiteral(state);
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
ParsedNumber parseNumber(ConversionState& state, int base)
{
    ParsedNumber number;
    unsigned char c = nextChar(state);
    for (int d; (d = digitValue(c, base)) >= 0; c = nextChar(state)) {
        number.value = number.value * base + d;
        // Wraps modulo 2^32, which keeps the low 16 bits exact.
        number.lowBits = number.lowBits * static_cast<std::uint32_t>(base)
                         + static_cast<std::uint32_t>(d);
    }
    if (base == 10 && c == '.') {
        number.fraction = true;
        double weight = 0.1;
        for (c = nextChar(state); isDigit(c); c = nextChar(state)) {
            number.value += (c - '0') * weight;
            weight *= 0.1;
        }
    }
    ungetChars(state, 1);
    commitCursor(state);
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

void writeTokenMode6(ConversionState& state, int token)
{
    if (token == mode6ElseToken) {
        putByte(state, ':');
        putByte(state, token);
    } else if (token == mode6ApostropheToken) {
        putByte(state, ':');
        putByte(state, mode6RemToken);
        putByte(state, token);
    } else if (token > 0xFF) {
        putByte(state, mode6FunctionPage);
        putByte(state, token);
    } else {
        putByte(state, token);
    }
}

void writeIntegerMode6(ConversionState& state, int n)
{
    if (n <= 9) {
        putByte(state, digitTokenBase + n);
    } else if (n <= 255) {
        putByte(state, byteIntegerToken);
        putByte(state, n);
    } else {
        putByte(state, wordIntegerToken);
        putWord(state, static_cast<unsigned>(n));
    }
}

// Writes a hexadecimal or octal constant when the look-ahead begins with one.
bool writeRadixConstant(ConversionState& state)
{
    if (state.lookAhead[0] != '&')
        return false;
    int base = state.lookAhead[1] == 'H' ? 16 : state.lookAhead[1] == 'O' ? 8 : 0;
    if (base == 0)
        return false;
    putByte(state, base == 16 ? hexToken : octalToken);
    advanceCursor(state, 2);
    ParsedNumber number = parseNumber(state, base);
    putWord(state, number.lowBits & 0xFFFF);
    return true;
}

// Copies the character at the committed position; a letter takes the digits
// right after it along as characters, so that A1 stays a name.
void copyCharacterMode6(ConversionState& state, unsigned char head)
{
    copyCharUpper(state);
    if (head == '"') {
        copyStringLiteral(state);
    } else if (isAsciiLetter(head)) {
        unsigned char c;
        while (isDigit(c = nextChar(state)))
            putByte(state, c);
        ungetChars(state, 1);
        commitCursor(state);
    }
}

// The mode 6 body tokeniser: each step returns the next. While lineNumbers is
// set, a number is a line number (after GOTO, THEN and the like).
struct Mode6Tokeniser {
    ConversionState& state;
    bool lineNumbers = false;
    int entry = -1;           // position of the keyword found
    unsigned char head = 0;   // first look-ahead byte after a failed match

    int token() const { return mode6KeywordTable[entry].token; }

    Step keywordOr(Step notFound)
    {
        entry = matchKeywordMode6(state);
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
        if (writeRadixConstant(state))
            return Step::nextItem;
        copyCharacterMode6(state, head);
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
        ParsedNumber number = parseNumber(state, 10);
        double v = number.value;
        if (number.fraction || (lineNumbers && v > largestLineNumberToken)) {
            writeFloatToken(state, v);
            return Step::nextItem;
        }
        if (lineNumbers) {
            putByte(state, lineNumberToken);
            putWord(state, static_cast<unsigned>(v));
            return Step::keepLineNumbers;
        }
        if (v > largestWordInteger) {
            writeFloatToken(state, v);
            return Step::nextItem;
        }
        writeIntegerMode6(state, static_cast<int>(v));
        return keywordOr(Step::noKeyword);
    }

    Step keywordFound()
    {
        int t = token();
        writeTokenMode6(state, t);
        if (t == mode6DataToken) {
            copyDataItem(state);
            return Step::nextItem;
        }
        if (t == mode6RemToken || t == mode6ApostropheToken) {
            copyRestOfLine(state);
            return Step::nextItem;
        }
        return takesLineNumber(t) ? keepLineNumbers() : Step::nextItem;
    }
};

void tokeniseLineMode6(ConversionState& state)
{
    Mode6Tokeniser tokeniser {state};
    for (Step step = Step::nextItem;;) {
        switch (step) {
        case Step::nextItem:
            step = tokeniser.nextItem();
            break;
        case Step::noKeyword:
            if (isLineEnd(state.lookAhead[0])) {
                putByte(state, 0);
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

TokeniseResult conversionFailure(const ConversionState& state, const char* message)
{
    TokeniseResult result;
    result.message = message;
    result.lineNumber = state.currentLineNumber;
    return result;
}

TokeniseResult tokeniseLines(ConversionState& state, BasicMode mode, const std::string& programName)
{
    const bool mode6 = mode == BasicMode::mode6;
    writeTapeHeader(state, programName);
    for (;;) {
        SourceLine read = readSourceLine(state);
        if (read == SourceLine::end)
            break;
        if (read == SourceLine::illegalCharacter)
            return conversionFailure(state, "Illegal character found in next of");
        LineHeader header = parseLineHeader(state, mode6);
        if (header == LineHeader::skipped)
            continue;
        if (header == LineHeader::illegalNumber)
            return conversionFailure(state, "Illegal line number found in");
        if (mode6)
            tokeniseLineMode6(state);
        else
            tokeniseLineMode5(state);
    }
    writeTapeTrailer(state);
    TokeniseResult result;
    result.ok = true;
    result.image = std::move(state.image);
    return result;
}

} // namespace

TokeniseResult tokeniseText(const std::string& text, BasicMode mode, const std::string& programName)
{
    ConversionState state {text};
    try {
        return tokeniseLines(state, mode, programName);
    } catch (const std::bad_alloc&) {
        // The image, kept whole in memory, grows with the text.
        state.image = std::string();
        state.line = std::string();
        return conversionFailure(state, "Memory allocation error!");
    }
}
