/*
 * Runs a string body or DATA item through up to four checks, chosen by the statement flags and
 * line ranges in the run state. Music and speech are matched by grammars, hexadecimal and decimal
 * text by plain scans. The first check to fail stores an error at the current position and ends
 * with false; a text to which no check applies passes.
 */
#include "contents/contents.h"
#include "contents/content_error.h"

#include <boost/format.hpp>

#include <cwctype>

namespace {

const wchar_t* const hexErrorFormat = L"16進数エラー[%1%]";
const wchar_t* const decimalErrorFormat = L"10進数エラー[%1%]";

bool lineInRanges(const ParserStatus& status, RangeType type, int line)
{
    for (const Range& range : status.ranges[static_cast<int>(type)])
        if (range.from <= line && line <= range.to)
            return true;
    return false;
}

using TextIterator = std::wstring::const_iterator;

TextIterator skipBlanks(TextIterator it, TextIterator end)
{
    while (it != end && isBlank(*it))
        ++it;
    return it;
}

// Blanks and hexadecimal digits in any mix; the empty text passes.
bool isHexText(const std::wstring& text)
{
    TextIterator it = text.begin();
    while (it != text.end() && (isBlank(*it) || std::iswxdigit(*it)))
        ++it;
    return skipBlanks(it, text.end()) == text.end();
}

// Blanks, one minus sign before the first digit, digits with blanks between them.
bool isDecimalText(const std::wstring& text)
{
    TextIterator it = skipBlanks(text.begin(), text.end());
    // A minus is accepted only here, so "- 1 2" passes, while "1-2" stops at the minus and fails.
    if (it != text.end() && *it == L'-')
        ++it;
    while (it != text.end() && (isBlank(*it) || std::iswdigit(*it)))
        ++it;
    return skipBlanks(it, text.end()) == text.end();
}

} // namespace

void storeContentError(ParserStatus& status, int kind, const wchar_t* format, const std::wstring& text)
{
    // Boost.Format throws when the format has no placeholder for the text.
    std::wstring message = (boost::wformat(format) % upperCaseAscii(text)).str();
    status.errors.push_back(Message{kind, status.position, message});
}

ContentGrammars::ContentGrammars(ParserStatus& s, const Rule& expression) : status(s)
{
    definePlayRules(play, expression);
    // The speech rules keep the addresses of `status` and `play`, so the caller's status must
    // outlive this object.
    defineTalkRules(talk, status, play);
}

bool checkStringContents(const std::wstring& text, ParserStatus& status, const Rule& rule)
{
    const ContentGrammars grammars(status, rule);
    return checkStringContents(text, grammars);
}

bool checkStringContents(const std::wstring& text, const ContentGrammars& grammars)
{
    ParserStatus& status = grammars.status;
    // Each check runs at most once per text, in this order, however many ranges name the
    // line; a text that fails one check is not checked further.
    const int line = status.position.basicLine;
    if (status.inPlay || lineInRanges(status, RangeType::Play, line))
        if (!checkPlay(text, status, grammars.play))
            return false;
    if (status.inTalk || lineInRanges(status, RangeType::Talk, line))
        if (!checkTalk(text, status, grammars.talk))
            return false;
    // On a line in both the music and hexadecimal ranges, r4 passes as music and then fails here
    // with kind 7.
    if (lineInRanges(status, RangeType::Hex, line) && !isHexText(text)) {
        storeContentError(status, 7, hexErrorFormat, text);
        return false;
    }
    if (lineInRanges(status, RangeType::Digit, line) && !isDecimalText(text)) {
        storeContentError(status, 8, decimalErrorFormat, text);
        return false;
    }
    return true;
}
