#include "run_state/parser_status.h"

#include <boost/format.hpp>
#include <boost/regex.hpp>

#include <algorithm>

namespace {

const wchar_t* const notAscendingText = L"行番号が昇順になっていません";
const wchar_t* const duplicateText = L"行番号に重複があります";
const wchar_t* const trailingTextFormat =
    L"行番号の後に余分な記述があります。エラーにはなりませんが、意図した記述ですか？(%1%)";

// What regex_replace gives, but with each replacement put together from its match: a format
// text is read anew at every match, and that costs more than the match itself.
template <typename Compose>
std::wstring replaceAllMatches(const std::wstring& text, const boost::wregex& pattern, Compose compose)
{
    std::wstring result;
    auto copied = text.begin();
    for (boost::wsregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        result.append(copied, (*match)[0].first);
        compose(*match, result);
        copied = (*match)[0].second;
    }
    result.append(copied, text.end());
    return result;
}

// Compiled once: registration runs for every variable the grammar reads.
const boost::wregex& subscriptPattern()
{
    static const boost::wregex pattern(L"\\(.*\\)");
    return pattern;
}

const boost::wregex& identityPattern()
{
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
    position.basicLine = n;
    if (!definedLines.empty() && n <= *definedLines.rbegin())
        errors.push_back(Message{4, position, notAscendingText});
    if (definedLines.count(n))
        errors.push_back(Message{4, position, duplicateText});
    definedLines.insert(n);
}

void ParserStatus::addLineReference(int target) { lineRefs.push_back(LineRef{position, target}); }

void ParserStatus::addRange(int from, int to, RangeType type)
{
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

// The subscripts reduced to "()", "()" for a whole array, the blanks (U+0020) dropped; the
// identity keeps the first two letters of every run of letters.
NameForms nameFormsOf(const std::wstring& name, bool isArray)
{
    // Without "(" there is no subscript to reduce.
    std::wstring written = name.find(L'(') == std::wstring::npos
                               ? name
                               : replaceAllMatches(name, subscriptPattern(),
                                                   [](const boost::wsmatch&, std::wstring& out) { out += L"()"; });
    if (isArray)
        written += L"()";
    written.erase(std::remove(written.begin(), written.end(), L' '), written.end());
    std::wstring identity =
        replaceAllMatches(written, identityPattern(), [](const boost::wsmatch& m, std::wstring& out) {
            out.append(m[1].first, m[1].second).append(m[2].first, m[2].second).append(m[3].first, m[3].second);
        });
    return NameForms{written, identity};
}

} // namespace

void ParserStatus::registerVariable(const std::wstring& name, VarUsage usage, bool isArray,
                                    const std::wstring& context)
{
    auto& known = nameForms[isArray ? 1 : 0];
    auto found = known.find(name);
    if (found == known.end())
        found = known.emplace(name, nameFormsOf(name, isArray)).first;
    const NameForms& forms = found->second;

    VariableInfo& info = variables[forms.identity][forms.written];
    if (info.name.empty()) {
        info.name = forms.written;
        info.identity = forms.identity;
    }
    auto& uses = usage == VarUsage::Reference ? info.references : info.assignments;
    // The first use of a text line is kept.
    uses.try_emplace(position, context);
}
