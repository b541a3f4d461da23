#include "checker/source_checker.h"

#include "checker/program_checks.h"
#include "grammar/grammar.h"
#include "grammar/parse_line.h"
#include "rule_model/rules.h"

#include <boost/format.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// These full-width forms keep their form: the double quote, apostrophe, backslash and
// backquote. The full-width tilde U+FF5E lies past the replaced block and keeps it too.
bool keepsFullWidthForm(wchar_t c) { return c == 0xFF02 || c == 0xFF07 || c == 0xFF3C || c == 0xFF40; }

wchar_t lowerCaseAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

// Calls `each` with every line: n line feeds give n + 1 lines; nothing else separates lines.
template <typename Each>
void forEachLine(const std::wstring& text, Each each)
{
    std::wstring line;
    for (std::wstring::size_type start = 0;;) {
        const std::wstring::size_type end = text.find(L'\n', start);
        line.assign(text, start, end == std::wstring::npos ? std::wstring::npos : end - start);
        each(line);
        if (end == std::wstring::npos)
            return;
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

std::wstring SourceChecker::normalise(const std::wstring& text) const
{
    // Every value of the table is one ASCII character and none holds a key, so replacing each
    // key where it stands, in one pass, gives what replacing the pairs one after another does.
    std::unordered_map<wchar_t, wchar_t> single;
    std::vector<const std::pair<const std::wstring, std::wstring>*> longer;
    // Most of a program is ASCII, and few ASCII characters begin a key.
    std::array<bool, 128> asciiBeginsKey{};
    for (const auto& pair : replacements) {
        if (pair.first.empty())
            continue;
        if (pair.first.size() == 1 && pair.second.size() == 1)
            single[pair.first[0]] = pair.second[0];
        else
            longer.push_back(&pair);
        if (static_cast<unsigned>(pair.first[0]) < asciiBeginsKey.size())
            asciiBeginsKey[pair.first[0]] = true;
    }
    std::wstring result;
    result.reserve(text.size());
    auto put = [&](wchar_t c) { result.push_back(lowerCaseAscii(c)); };
    for (std::wstring::size_type i = 0; i < text.size();) {
        const wchar_t c = text[i];
        if (static_cast<unsigned>(c) < asciiBeginsKey.size() && !asciiBeginsKey[c]) {
            put(c);
            ++i;
            continue;
        }
        const auto key = std::find_if(longer.begin(), longer.end(), [&](const auto* pair) {
            return pair->first[0] == c && text.compare(i, pair->first.size(), pair->first) == 0;
        });
        if (key != longer.end()) {
            for (wchar_t v : (*key)->second)
                put(v);
            i += (*key)->first.size();
            continue;
        }
        const auto found = single.find(c);
        put(found != single.end() ? found->second : c);
        ++i;
    }
    return result;
}

bool SourceChecker::check(const std::wstring& text, ParserStatus& status) const
{
    // One grammar for every line: building it costs far more than parsing a line.
    const auto grammar = std::make_unique<Grammar>(status);
    buildGrammar(*grammar);
    return check(text, *grammar);
}

bool SourceChecker::check(const std::wstring& text, Grammar& grammar) const
{
    ParserStatus& status = grammar.status;
    forEachLine(normalise(text), [&](const std::wstring& line) {
        ++status.position.textLine;
        status.position.basicLine = -1;
        if (!line.empty() && !lineParses(line, grammar))
            addSyntaxError(line, status);
    });

    checkProgram(status);
    return status.errors.empty();
}
