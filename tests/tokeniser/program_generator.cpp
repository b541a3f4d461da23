/*
 * Writes random BASIC source as Shift_JIS text. generateProgram() numbers the lines and asks a
 * Generator for each body, which is put together top down: body() joins statements, a statement
 * holds expressions, and an expression holds terms that may hold expressions again. Every random
 * draw comes from the caller's engine, so the text depends on the seed, but also on the order in
 * which the compiler evaluates the calls joined by + and on the library's distribution.
 */
#include "tests/tokeniser/program_generator.h"

#include "tokeniser/char_codes.h"

#include <vector>

namespace {

struct Generator {
    std::mt19937& rng;
    bool mode6;

    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    bool chance(int percent) { return number(1, 100) <= percent; }
    // items must not be empty, or the range would be 0 to -1. The result refers into items, so a
    // temporary list has to be used up within the same full expression, as the callers do.
    template <typename T> const T& pick(const std::vector<T>& items)
    {
        return items[number(0, static_cast<int>(items.size()) - 1)];
    }

    static std::string sjisOf(std::int32_t code)
    {
        return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    }

    // One character of a raw area other than the double quote.
    std::string rawChar()
    {
        switch (number(0, 6)) {
        case 0: {
            char c = static_cast<char>(number(0x20, 0x7E));
            return c == '"' ? "'" : std::string(1, c);
        }
        case 1:
            return std::string(1, static_cast<char>(number('a', 'z')));
        case 2:
            return std::string(1, static_cast<char>(number(0xA1, 0xDF)));  // single-byte kana
        case 3: {
            int code = number(0x80, 0x9F);
            return code == 0x90 ? "x" : sjisOf(sjisCodeTable[code]);  // symbols, small hiragana
        }
        case 4:
            return sjisOf(sjisCodeTable[number(0xE0, 0xFD)]);  // hiragana
        case 5:
            return sjisOf(sjisCodeTable[number(0x01, 0x1F)]);  // graphics
        default:
            return sjisOf(voicedKanaTable[number(0, 50)]);
        }
    }

    std::string rawText(int maxLength, const std::string& excluded)
    {
        std::string out;
        // n counts characters, so eight of them can take sixteen bytes. find() looks for the whole
        // character, and an empty excluded list replaces nothing.
        for (int n = number(0, maxLength); n > 0; --n) {
            std::string c = rawChar();
            out += excluded.find(c) != std::string::npos ? "z" : c;
        }
        return out;
    }

    std::string stringLiteral() { return "\"" + rawText(8, "\"") + "\""; }

    std::string identifier()
    {
        std::string name(1, static_cast<char>(number('A', 'Z')));
        if (chance(30))
            name += static_cast<char>(number('A', 'Z'));
        if (chance(30))
            name += static_cast<char>(number('0', '9'));
        if (chance(20))
            name += "$";
        return chance(20) ? toLower(name) : name;
    }

    static std::string toLower(std::string text)
    {
        // Meant for ASCII names: the second byte of a Shift_JIS character can lie between A and Z
        // too and would be changed.
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return text;
    }

    // Any base but 16 gives octal digits. A count of 0 gives none, and mode 6 reads a bare &H as
    // zero.
    std::string hexDigits(int count, int base)
    {
        static const char digits[] = "0123456789ABCDEFabcdef";
        std::string out;
        for (int i = 0; i < count; ++i)
            out += base == 16 ? digits[number(0, 21)] : static_cast<char>(number('0', '7'));
        return out;
    }

    std::string numberText()
    {
        // The integer ranges follow the forms of mode 6: a digit token, a byte, a word up to
        // 32767, and a float above it. Eight digits are the limit because the listing keeps no
        // more.
        switch (number(0, 7)) {
        case 0:
            return std::to_string(number(0, 9));
        case 1:
            return std::to_string(number(10, 255));
        case 2:
            return std::to_string(number(256, 32767));
        case 3:
            return std::to_string(number(32768, 99999999));
        case 4: {
            // A fraction that ends in a non-zero digit, at most seven digits in all.
            std::string whole = chance(20) ? "" : std::to_string(number(0, 9999));
            // The non-zero last digit keeps the value from being whole, as 12.0 would list as 12
            // and come back an integer. The smallest fraction, .01, stays clear of exponent
            // notation.
            std::string fraction = std::to_string(number(0, 99)) + std::to_string(number(1, 9));
            if (chance(50))
                fraction = fraction.substr(fraction.size() - 1);
            return whole + "." + fraction;
        }
        case 5:
            return "&H" + hexDigits(number(0, 6), 16);
        case 6:
            return "&" + std::string(chance(50) ? "O" : "o") + hexDigits(number(0, 8), 8);
        default:
            return std::string(number(1, 2), '0') + std::to_string(number(1, 999));
        }
    }

    // 65528 is the largest number with a line number token; one in ten goes above it, where mode 6
    // stores a float.
    std::string lineNumberText() { return std::to_string(chance(10) ? number(65529, 65535) : number(0, 65528)); }

    std::string term(int depth)
    {
        static const std::vector<std::string> functions = {"ABS(", "INT(", "SGN(", "SQR(", "CHR$(", "LEN(",
                                                           "VAL(", "STR$(", "ASC(", "PEEK(", "RND("};
        // Beyond depth 2 just the three plain forms are left, which ends the recursion: brackets
        // nest at most three deep.
        switch (depth > 2 ? number(0, 2) : number(0, 5)) {
        case 0:
            return identifier();
        case 1:
            return numberText();
        case 2:
            return stringLiteral();
        case 3:
            return pick(functions) + expression(depth + 1) + ")";
        case 4:
            return "MID$(" + identifier() + "," + expression(depth + 1) + "," + numberText() + ")";
        default:
            return "(" + expression(depth + 1) + ")";
        }
    }

    std::string expression(int depth = 0)
    {
        static const std::vector<std::string> operators = {"+", "-", "*", "/", "^", "=", "<", ">", "<>",
                                                           " AND ", " OR ", " and "};
        std::string out = chance(10) ? "-" + term(depth) : term(depth);
        for (int n = number(0, 2); n > 0; --n)
            out += pick(operators) + term(depth);
        return out;
    }

    std::string lineNumberList()
    {
        std::string out = lineNumberText();
        for (int n = number(0, 3); n > 0; --n)
            out += (chance(30) ? ", " : ",") + lineNumberText();
        return out;
    }

    std::string dataItems()
    {
        // A colon would end the statement and a quote would open a string, so unquoted items
        // exclude both; a comma merely starts another item.
        std::string out = "DATA " + rawText(6, ":\"");
        for (int n = number(0, 3); n > 0; --n)
            out += "," + (chance(40) ? "\"" + rawText(5, "\"") + "\"" : rawText(5, ":\""));
        return out;
    }

    std::string statement(int depth = 0)
    {
        switch (number(0, 15)) {
        case 0:
            return "PRINT " + expression() + (chance(50) ? ";" + expression() : "");
        case 1:
            return "?" + expression();
        case 2:
            return (chance(50) ? "LET " : "") + identifier() + "=" + expression();
        case 3:
            return "FOR " + identifier() + "=" + expression() + " TO " + expression()
                   + (chance(50) ? " STEP " + numberText() : "");
        case 4:
            return "NEXT " + identifier();
        case 5: {
            // The inner statement gets depth 1, where an IF takes a line number, so no third IF
            // can follow. If the inner statement is DATA, the ELSE becomes part of its raw text.
            std::string then = depth == 0 && chance(50) ? statement(1) : lineNumberText();
            return "IF " + expression() + " THEN " + then + (chance(50) ? " ELSE " + lineNumberText() : "");
        }
        case 6:
            return pick(std::vector<std::string> {"GOTO ", "GO TO ", "GOSUB ", "RUN ", "RESTORE "}) + lineNumberText();
        case 7:
            return "ON " + identifier() + pick(std::vector<std::string> {" GOTO ", " GOSUB "}) + lineNumberList();
        case 8:
            return pick(std::vector<std::string> {"LIST ", "LLIST ", "DELETE "}) + lineNumberText() + "-"
                   + lineNumberText();
        case 9:
            return dataItems();
        case 10:
            return "POKE " + expression() + "," + expression();
        case 11:
            return "PLAY " + stringLiteral();
        case 12:
            return identifier() + "=" + stringLiteral() + "+" + identifier();
        case 13:
            return pick(std::vector<std::string> {"RETURN", "END", "CLS", "STOP", "print", "cls"});
        case 14:
            return "A(" + expression() + ")=" + numberText();
        default:
            return "INPUT " + stringLiteral() + ";" + identifier();
        }
    }

    std::string comment()
    {
        // In mode 5 the apostrophe is an ordinary character, and the text after it would be
        // tokenised, not kept raw.
        if (mode6 && chance(50))
            return "'" + rawText(10, "");
        return (chance(50) ? "REM" : "rem ") + rawText(10, "");
    }

    std::string body()
    {
        std::string out = statement();
        for (int n = number(0, 3); n > 0; --n)
            out += ":" + statement();
        // Comes last because a comment takes the rest of the line, colons included.
        if (chance(15))
            out += ":" + comment();
        return out;
    }
};

} // namespace

std::string generateProgram(std::mt19937& rng, BasicMode mode, int lines)
{
    Generator g {rng, mode == BasicMode::mode6};
    std::string text;
    int lineNumber = g.number(0, 20);
    for (int i = 0; i < lines; ++i) {
        if (g.chance(3))
            text += g.chance(50) ? "\n" : "  \n";
        // The number may be lower than the line before, since skipped lines are left out of the
        // order check.
        if (g.chance(3))
            text += std::to_string(g.number(0, 65535)) + "  \n";  // skipped: a number only
        std::string end = g.chance(30) ? "\r\n" : "\n";
        text += std::string(g.number(0, 1), ' ') + std::to_string(lineNumber) + std::string(g.number(0, 3), ' ')
                + g.body();
        if (i + 1 < lines || g.chance(50))
            text += end;
        // Steps of at least 1 keep the numbers rising, as the tokeniser demands. Steps up to 1000
        // use up the two-byte range after about 130 lines on average, so very long programs take
        // small ones; either way the text can end before the count asked for.
        lineNumber += g.number(1, lines > 6000 ? 5 : 1000);
        if (lineNumber > 65535)
            break;
    }
    return text;
}
