// What the grammar tests share: parsing a line as the line loop does, matching one rule,
// and reading back the messages, jumps and variable uses a parse left in the run state.
#pragma once
#include "console/babel.h"
#include "grammar/grammar.h"
#include "grammar/parse_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Parses one line as the line loop does: a rejected or aborted line is one kind 1 error.
inline void checkLine(const std::wstring& line, ParserStatus& status)
{
    ++status.position.textLine;
    status.position.basicLine = -1;
    bool parsed = false;
    try {
        parsed = parseLine(line, status);
    } catch (const ExpectationFailure&) {
    }
    if (!parsed)
        status.errors.push_back(Message{1, status.position, L"シンタックスエラー[" + upperCaseAscii(line) + L"]"});
}

// The kind the line loop would record first: 1 for a false result or an expectation failure,
// else the kind of the first stored error, 0 for none.
inline int lineKind(const std::wstring& line, ParserStatus& status)
{
    try {
        if (!parseLine(line, status))
            return 1;
    } catch (const ExpectationFailure&) {
        return 1;
    }
    return status.errors.empty() ? 0 : status.errors.front().kind;
}

inline ParserStatus freshStatus()
{
    ParserStatus status;
    status.position = LinePos{1, -1};
    return status;
}

inline bool lineParses(const std::wstring& line)
{
    ParserStatus status = freshStatus();
    return lineKind(line, status) == 0;
}

inline std::string narrow(const std::wstring& text) { return wideToUtf8(text); }

// Message lists as "kind text"; kind 1 texts come from checkLine and are shown as "1".
const std::wstring syntaxError = L"1";
inline std::wstring partial(const std::wstring& text) { return L"2 部分シンタックスエラー[" + text + L"]"; }
inline std::wstring trailing(const std::wstring& text)
{
    return L"12 行番号の後に余分な記述があります。エラーにはなりませんが、意図した記述ですか？(" + text + L")";
}

// Errors first, then warnings.
inline std::vector<std::wstring> messagesOf(const ParserStatus& status)
{
    std::vector<std::wstring> result;
    for (const Message& m : status.errors)
        result.push_back(m.kind == 1 ? syntaxError : std::to_wstring(m.kind) + L" " + m.text);
    for (const Message& m : status.warnings)
        result.push_back(std::to_wstring(m.kind) + L" " + m.text);
    return result;
}

// "textLine kind text" for each error, then each warning: for whole programs.
inline std::vector<std::wstring> placedMessagesOf(const ParserStatus& status)
{
    std::vector<std::wstring> result;
    for (const auto* list : {&status.errors, &status.warnings})
        for (const Message& m : *list)
            result.push_back(std::to_wstring(m.position.textLine) + L" " + std::to_wstring(m.kind) + L" " + m.text);
    return result;
}

inline std::vector<int> targetsOf(const ParserStatus& status)
{
    std::vector<int> result;
    for (const LineRef& ref : status.lineRefs)
        result.push_back(ref.target);
    return result;
}

// "name set context" for an assignment, "name ref context" for a read; sorted.
inline std::vector<std::wstring> usesOf(const ParserStatus& status)
{
    std::vector<std::wstring> result;
    for (const auto& identity : status.variables)
        for (const auto& named : identity.second) {
            for (const auto& use : named.second.assignments)
                result.push_back(named.first + L" set " + use.second);
            for (const auto& use : named.second.references)
                result.push_back(named.first + L" ref " + use.second);
        }
    std::sort(result.begin(), result.end());
    return result;
}

using NameUse = std::pair<std::wstring, std::wstring>; // name as written, context

inline std::set<NameUse> readNames(const ParserStatus& status)
{
    std::set<NameUse> names;
    for (const auto& identity : status.variables)
        for (const auto& entry : identity.second)
            for (const auto& use : entry.second.references)
                names.insert({entry.first, use.second});
    return names;
}

inline std::set<NameUse> assignedNames(const ParserStatus& status)
{
    std::set<NameUse> names;
    for (const auto& identity : status.variables)
        for (const auto& entry : identity.second)
            for (const auto& use : entry.second.assignments)
                names.insert({entry.first, use.second});
    return names;
}

enum class Outcome { Match, NoMatch, Kind1 };

inline const char* outcomeName(Outcome o)
{
    switch (o) {
    case Outcome::Match:
        return "match";
    case Outcome::NoMatch:
        return "no match";
    case Outcome::Kind1:
        return "expectation failure";
    }
    return "?";
}

enum class Top { Num, Str, Any, Logic };

inline const Rule& topRule(const Grammar& g, Top top)
{
    switch (top) {
    case Top::Str:
        return g.str_expr;
    case Top::Any:
        return g.any_expr;
    case Top::Logic:
        return g.logic_expr;
    case Top::Num:
        break;
    }
    return g.num_expr;
}

// A whole-text match of one expression rule, with an expectation failure caught as the line
// loop would catch it.
inline Outcome matchExpression(const std::wstring& text, Top top, ParserStatus& status)
{
    Grammar g(status);
    buildGrammar(g);
    try {
        return matchWhole(text, topRule(g, top)) ? Outcome::Match : Outcome::NoMatch;
    } catch (const ExpectationFailure&) {
        return Outcome::Kind1;
    }
}

struct OutcomeCase {
    const wchar_t* text;
    Top top;
    Outcome expected;
};

template <std::size_t N>
void expectOutcomes(const OutcomeCase (&cases)[N])
{
    for (const OutcomeCase& c : cases) {
        ParserStatus status = freshStatus();
        Outcome got = matchExpression(c.text, c.top, status);
        EXPECT_EQ(got, c.expected) << "text [" << narrow(c.text) << "]: got " << outcomeName(got) << ", want "
                                   << outcomeName(c.expected);
    }
}

// Parses a prefix of text with rule into a text attribute: whether it matched, the attribute
// and what was left over.
struct TextPrefix {
    bool matched;
    std::wstring text;
    std::wstring rest;
};

template <typename R>
TextPrefix parseTextPrefix(const R& rule, const std::wstring& text)
{
    Iterator first = text.cbegin();
    std::wstring attribute;
    bool matched = qi::phrase_parse(first, text.cend(), rule, Skipper(), qi::skip_flag::dont_postskip, attribute);
    return {matched, attribute, std::wstring(first, text.cend())};
}

// Parses a prefix of text with rule; returns whether it matched and what was left over.
template <typename R>
std::pair<bool, std::wstring> parsePrefix(const R& rule, const std::wstring& text)
{
    Iterator first = text.cbegin();
    bool matched = qi::phrase_parse(first, text.cend(), rule, Skipper(), qi::skip_flag::dont_postskip);
    return {matched, std::wstring(first, text.cend())};
}
