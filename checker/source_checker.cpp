#include "checker/source_checker.h"

#include "checker/program_checks.h"
#include "grammar/grammar.h"
#include "grammar/parse_line.h"
#include "grammar/rules.h"

#include <boost/format.hpp>

#include <memory>
#include <vector>

namespace {

// These full-width forms keep their form: the double quote, apostrophe, backslash and
// backquote. The full-width tilde U+FF5E lies past the replaced block and keeps it too.
bool keepsFullWidthForm(wchar_t c) { return c == 0xFF02 || c == 0xFF07 || c == 0xFF3C || c == 0xFF40; }

void lowerCaseAscii(std::wstring& text)
{
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
}

// n line feeds give n + 1 lines; nothing else separates lines.
std::vector<std::wstring> splitLines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    std::wstring::size_type start = 0;
    for (;;) {
        const std::wstring::size_type end = text.find(L'\n', start);
        if (end == std::wstring::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool lineParses(const std::wstring& line, Grammar& grammar)
{
    try {
        return parseLine(line, grammar);
    } catch (const ExpectationFailure&) {
        // The failure's iterators point into the grammar's text; only the fact counts.
        return false;
    }
}

void addSyntaxError(const std::wstring& line, ParserStatus& status)
{
    const std::wstring text = (boost::wformat(L"シンタックスエラー[%1%]") % upperCaseAscii(line)).str();
    status.errors.push_back(Message{1, status.position, text});
}

} // namespace

SourceChecker::SourceChecker()
{
    for (wchar_t c = 0xFF01; c <= 0xFF5D; ++c)
        if (!keepsFullWidthForm(c))
            replacements[std::wstring(1, c)] = std::wstring(1, static_cast<wchar_t>(c - 0xFEE0));
    replacements[L"\u3000"] = L" ";
    replacements[L"\u201D"] = L"\"";
    replacements[L"\u2019"] = L"'";
    replacements[L"\u3014"] = L"[";
    replacements[L"\u3015"] = L"]";
    replacements[L"\uFFE5"] = L"\\";
    replacements[L"\u301C"] = L"~";
    replacements[L"\r\n"] = L"\n";
}

void SourceChecker::replaceAll(std::wstring& s, const std::wstring& from, const std::wstring& to)
{
    // An empty key would match everywhere without moving on.
    if (from.empty())
        return;
    // Built afresh in one pass: replacing in place would move the rest of a long text at
    // every line end.
    std::wstring::size_type pos = s.find(from);
    if (pos == std::wstring::npos)
        return;
    std::wstring result;
    result.reserve(s.size());
    std::wstring::size_type start = 0;
    for (; pos != std::wstring::npos; pos = s.find(from, start)) {
        result.append(s, start, pos - start);
        result += to;
        start = pos + from.size();
    }
    result.append(s, start, std::wstring::npos);
    s.swap(result);
}

bool SourceChecker::check(const std::wstring& text, ParserStatus& status) const
{
    std::wstring normalised = text;
    for (const auto& pair : replacements)
        replaceAll(normalised, pair.first, pair.second);
    lowerCaseAscii(normalised);

    // One grammar for every line: building it costs far more than parsing a line.
    const auto grammar = std::make_unique<Grammar>(status);
    buildGrammar(*grammar);
    for (const std::wstring& line : splitLines(normalised)) {
        ++status.position.textLine;
        status.position.basicLine = -1;
        if (line.empty())
            continue;
        if (!lineParses(line, *grammar))
            addSyntaxError(line, status);
    }

    checkProgram(status);
    return status.errors.empty();
}
