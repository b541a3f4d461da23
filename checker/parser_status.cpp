/*
 * Records what is learnt about a program while it is parsed: line numbers, jumps, option ranges,
 * variable uses and messages. Jumps, uses and messages are stamped with the current position, so
 * setLineNumber has to run before the rest of its line is recorded. Variables are grouped by the
 * shortened identity and then by the written name, which lets a later pass find different names
 * that share one identity.
 */
#include "checker/parser_status.h"

#include <boost/format.hpp>
#include <boost/regex.hpp>

namespace {

const wchar_t* const notAscendingText = L"行番号が昇順になっていません";
const wchar_t* const duplicateText = L"行番号に重複があります";
const wchar_t* const trailingTextFormat =
    L"行番号の後に余分な記述があります。エラーにはなりませんが、意図した記述ですか？(%1%)";

// With format_all, parentheses are operators in the format, so literal ones must be escaped there.
// A group that did not take part in the match inserts nothing.
std::wstring replaceAllMatches(const std::wstring& text, const boost::wregex& pattern, const wchar_t* format)
{
    return boost::regex_replace(text, pattern, format, boost::match_default | boost::format_all);
}

// Compiled once: registration runs for every variable the grammar reads.
const boost::wregex& subscriptPattern()
{
    // Greedy: it runs from the first opening to the last closing parenthesis, so "a(b(1),2)"
    // becomes "a()".
    static const boost::wregex pattern(L"\\(.*\\)");
    return pattern;
}

const boost::wregex& blankPattern()
{
    static const boost::wregex pattern(L" ");
    return pattern;
}

const boost::wregex& identityPattern()
{
    // Keeps two letters, the "$" and the "()": "score$()" becomes "sc$()". Only lower-case letters
    // match.
    static const boost::wregex pattern(L"([a-z]{1,2})[a-z]*(\\$?)(\\(\\))?");
    return pattern;
}

} // namespace

std::wstring upperCaseAscii(const std::wstring& text)
{
    std::wstring result = text;
    for (wchar_t& c : result)
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    return result;
}

void ParserStatus::setLineNumber(int n)
{
    // Set first, so that both messages below carry the new number.
    position.basicLine = n;
    // Compared with the largest number so far, not the previous one: after 10, 30, 20 a 25 is
    // reported too. A second 30 gets both messages.
    if (!definedLines.empty() && n <= *definedLines.rbegin())
        errors.push_back(Message{4, position, notAscendingText});
    if (definedLines.count(n))
        errors.push_back(Message{4, position, duplicateText});
    definedLines.insert(n);
}

void ParserStatus::addLineReference(int target) { lineRefs.push_back(LineRef{position, target}); }

void ParserStatus::addRange(int from, int to, RangeType type)
{
    // A type without a slot in ranges is dropped silently.
    const int index = static_cast<int>(type);
    if (index >= 0 && index < static_cast<int>(ranges.size()))
        ranges[index].push_back(Range{from, to});
}

void ParserStatus::warnTrailingText(const std::wstring& text)
{
    std::wstring message = (boost::wformat(trailingTextFormat) % upperCaseAscii(text)).str();
    warnings.push_back(Message{12, position, message});
}

namespace {

NameForms nameFormsOf(const std::wstring& name, bool isArray)
{
    std::wstring written = replaceAllMatches(name, subscriptPattern(), L"\\(\\)");
    if (isArray)
        written += L"()";
    written = replaceAllMatches(written, blankPattern(), L"");
    std::wstring identity = replaceAllMatches(written, identityPattern(), L"$1$2$3");
    return NameForms{written, identity};
}

} // namespace

void ParserStatus::registerVariable(const std::wstring& name, VarUsage usage, bool isArray,
                                    const std::wstring& context)
{
    // Cached separately for arrays, because the same name then gives other forms.
    auto& known = nameForms[isArray ? 1 : 0];
    auto found = known.find(name);
    if (found == known.end())
        found = known.emplace(name, nameFormsOf(name, isArray)).first;
    const NameForms& forms = found->second;

    VariableInfo& info = variables[forms.identity][forms.written];
    // An empty name marks an entry that the lookup above has just created.
    if (info.name.empty()) {
        info.name = forms.written;
        info.identity = forms.identity;
    }
    auto& uses = usage == VarUsage::Reference ? info.references : info.assignments;
    // The first use of a text line is kept.
    if (uses.find(position) == uses.end())
        uses.emplace(position, context);
}
