// The rule model shared by every grammar of the checker: one iterator type, the blank
// skipper, the rule kinds, the capture forms and the actions bound to the run state.
#pragma once
#include "run_state/parser_status.h"

#include <boost/spirit/include/qi.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace qi = boost::spirit::qi;

// Every parse that can raise an expectation failure through a line's parse uses this one
// iterator type, so that the one catch in the line loop sees every failure.
using Iterator = std::wstring::const_iterator;
using ExpectationFailure = qi::expectation_failure<Iterator>;

inline bool isBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// The skipper: a blank is U+0020 or U+0009, nothing else, whatever the locale says.
struct BlankParser : qi::primitive_parser<BlankParser> {
    template <typename Context, typename It>
    struct attribute {
        typedef boost::spirit::unused_type type;
    };

    template <typename It, typename Context, typename Skipper, typename Attribute>
    bool parse(It& first, const It& last, Context&, const Skipper& skipper, Attribute&) const
    {
        qi::skip_over(first, last, skipper);
        if (first == last || !isBlank(*first))
            return false;
        ++first;
        return true;
    }

    template <typename Context>
    boost::spirit::info what(Context&) const { return boost::spirit::info("blank"); }
};
using Skipper = BlankParser;

// Ordinary rules skip blanks before each element and carry no attribute; the few whose
// text is consumed (variable names, array elements, captured parts) are TextRules.
using Rule = qi::rule<Iterator, Skipper>;
using TextRule = qi::rule<Iterator, std::wstring(), Skipper>;
// Lexeme rules never skip inside; called from an ordinary rule they skip blanks once first.
using LexemeRule = qi::rule<Iterator, std::wstring()>;
using CharRule = qi::rule<Iterator, wchar_t()>;
using LineNumberRule = qi::rule<Iterator, unsigned()>;

// A re-check of captured text: false means it stored a message in the status.
using CheckFunction = bool (*)(const std::wstring& text, ParserStatus& status, const Rule& rule);

// Captures every character up to one of the stop words or the end, blanks dropped, the stop
// word not consumed. A string literal is one piece: from its opening quote to the closing one
// (or the end) its characters are taken as they stand, blanks included, and no stop word is
// looked for inside it. With a filter, only characters the filter accepts are taken.
struct CaptureParser : qi::primitive_parser<CaptureParser> {
    std::vector<std::wstring> stops;
    bool atLeastOne = false;
    // A rule of one character, whose verdict depends on that character alone.
    const CharRule* filter = nullptr;
    // The filter's verdicts on ASCII characters, as they are asked for: 1 accepted, 0 not,
    // -1 not asked yet. Nearly every captured character is ASCII.
    mutable std::array<signed char, 128> asciiVerdicts;

    CaptureParser() { asciiVerdicts.fill(-1); }

    template <typename Context, typename It>
    struct attribute {
        typedef std::wstring type;
    };

    template <typename It, typename Context, typename Skipper, typename Attribute>
    bool parse(It& first, const It& last, Context&, const Skipper& skipper, Attribute& attr) const
    {
        std::wstring text;
        It end = first;
        It it = first;
        for (;;) {
            qi::skip_over(it, last, skipper);
            if (it == last || stopsAt(it, last))
                break;
            if (*it == L'"') {
                text.push_back(*it++);
                while (it != last && *it != L'"' && accepts(it, last))
                    text.push_back(*it++);
                if (it != last && *it == L'"')
                    text.push_back(*it++);
            } else if (accepts(it, last)) {
                text.push_back(*it++);
            } else {
                break;
            }
            end = it;
        }
        if (atLeastOne && text.empty())
            return false;
        first = end;
        boost::spirit::traits::assign_to(text, attr);
        return true;
    }

    template <typename Context>
    boost::spirit::info what(Context&) const { return boost::spirit::info("capture"); }

private:
    template <typename It>
    bool stopsAt(It it, const It& last) const
    {
        for (const std::wstring& stop : stops) {
            It p = it;
            auto s = stop.begin();
            while (s != stop.end() && p != last && *p == *s) {
                ++p;
                ++s;
            }
            if (s == stop.end())
                return true;
        }
        return false;
    }

    template <typename It>
    bool accepts(It it, const It& last) const
    {
        if (!filter)
            return true;
        const unsigned code = static_cast<unsigned>(*it);
        if (code < asciiVerdicts.size() && asciiVerdicts[code] >= 0)
            return asciiVerdicts[code] != 0;
        wchar_t c;
        const bool accepted = filter->parse(it, last, boost::spirit::unused, boost::spirit::unused, c);
        if (code < asciiVerdicts.size())
            asciiVerdicts[code] = accepted ? 1 : 0;
        return accepted;
    }
};

// One character that a plain test accepts; yields the character.
struct CharTestParser : qi::primitive_parser<CharTestParser> {
    bool (*test)(wchar_t) = nullptr;

    template <typename Context, typename It>
    struct attribute {
        typedef wchar_t type;
    };

    template <typename It, typename Context, typename Skipper, typename Attribute>
    bool parse(It& first, const It& last, Context&, const Skipper& skipper, Attribute& attr) const
    {
        It it = first;
        qi::skip_over(it, last, skipper);
        if (it == last || !test(*it))
            return false;
        boost::spirit::traits::assign_to(*it, attr);
        first = ++it;
        return true;
    }

    template <typename Context>
    boost::spirit::info what(Context&) const { return boost::spirit::info("character"); }
};
using CharTestTerminal = boost::proto::terminal<CharTestParser>::type;
CharTestTerminal charTest(bool (*test)(wchar_t));

// Counts the operands a line's parse tries. Backtracking over some nestings takes time that
// doubles with each level; past the budget the line fails as a syntax error instead of hanging.
struct OperandBudgetParser : qi::primitive_parser<OperandBudgetParser> {
    long* remaining = nullptr;

    template <typename Context, typename It>
    struct attribute {
        typedef boost::spirit::unused_type type;
    };

    template <typename It, typename Context, typename Skipper, typename Attribute>
    bool parse(It& first, const It& last, Context&, const Skipper&, Attribute&) const
    {
        if (*remaining <= 0)
            boost::throw_exception(qi::expectation_failure<It>(first, last, boost::spirit::info("operand budget")));
        --*remaining;
        return true;
    }

    template <typename Context>
    boost::spirit::info what(Context&) const { return boost::spirit::info("operand budget"); }
};
using OperandBudgetTerminal = boost::proto::terminal<OperandBudgetParser>::type;
OperandBudgetTerminal countOperand(long& remaining);

// Thrown when a line nests deeper than the grammar allows; the line is rejected.
struct NestingTooDeep {};

// Runs `subject` one level deeper. The grammar recurses at every operand (parentheses, PEEK,
// subscripts and function arguments all pass one) and at every statement of a THEN or ELSE
// clause. A line nested deeper than any the machine can hold would exhaust the stack, so past
// the limit the parse of the line is given up.
struct NestingParser : qi::primitive_parser<NestingParser> {
    // The line's own statement and its outermost operand, and 500 levels nested inside them.
    static constexpr int maxDepth = 502;

    int* depth = nullptr;
    const Rule* subject = nullptr;

    template <typename Context, typename It>
    struct attribute {
        typedef boost::spirit::unused_type type;
    };

    template <typename It, typename Context, typename Skipper, typename Attribute>
    bool parse(It& first, const It& last, Context& context, const Skipper& skipper, Attribute&) const
    {
        if (*depth >= maxDepth)
            throw NestingTooDeep{};
        struct LevelScope {
            int* depth;
            ~LevelScope() { --*depth; }
        } level{depth};
        ++*depth;
        return subject->parse(first, last, context, skipper, boost::spirit::unused);
    }

    template <typename Context>
    boost::spirit::info what(Context&) const { return boost::spirit::info("nesting"); }
};
using NestingTerminal = boost::proto::terminal<NestingParser>::type;
NestingTerminal nested(int& depth, const Rule& subject);

// An ordered choice of rules, most of which begin with a keyword: a | b | c ... with the same
// result, trying only the alternatives that can begin with the next character after blanks.
// An alternative that begins with a keyword fails at once on any other character, with no
// action run. The one trace such a failure can leave is the blanks that its literal skipped,
// when the literal stands alone; a choice that fails as a whole leaves that trace too.
struct KeywordChoiceParser : qi::primitive_parser<KeywordChoiceParser> {
    // One alternative: the keyword it begins with (one of two, for a few), or none when it can
    // begin with anything.
    struct Alternative {
        const Rule* rule;
        const wchar_t* keyword;
        const wchar_t* otherKeyword = nullptr;
    };

    struct Table {
        // The alternatives to try, in order, for each character that begins a keyword; the
        // first list is for every other character, and for the end of the text.
        std::vector<std::vector<const Rule*>> candidates;
        std::array<unsigned char, 128> candidatesByAsciiFirst{};
        // Whether a failure of the whole choice leaves the position behind the blanks.
        bool failureSkipsBlanks = false;
    };
    // Shared: the parser is copied several times while a rule is defined.
    std::shared_ptr<const Table> table;

    template <typename Context, typename It>
    struct attribute {
        typedef boost::spirit::unused_type type;
    };

    template <typename It, typename Context, typename Skipper, typename Attribute>
    bool parse(It& first, const It& last, Context& context, const Skipper& skipper, Attribute&) const
    {
        It next = first;
        qi::skip_over(next, last, skipper);
        const unsigned c = next != last ? static_cast<unsigned>(*next) : 0;
        const unsigned list = c < table->candidatesByAsciiFirst.size() ? table->candidatesByAsciiFirst[c] : 0;
        for (const Rule* rule : table->candidates[list])
            if (rule->parse(first, last, context, skipper, boost::spirit::unused))
                return true;
        if (table->failureSkipsBlanks)
            first = next;
        return false;
    }

    template <typename Context>
    boost::spirit::info what(Context&) const { return boost::spirit::info("keyword choice"); }
};
using KeywordChoiceTerminal = boost::proto::terminal<KeywordChoiceParser>::type;
// The alternatives' rules must be defined already.
KeywordChoiceTerminal keywordChoice(const std::vector<KeywordChoiceParser::Alternative>& alternatives);

// A grammar terminal holding a capture by value, so that actions and operators apply to it.
using CaptureTerminal = boost::proto::terminal<CaptureParser>::type;

// upto(s1, s2, ...): possibly empty; upto1(...): at least one character.
CaptureTerminal upto(std::vector<std::wstring> stops);
CaptureTerminal upto1(std::vector<std::wstring> stops);
// text[{c - s1 - s2 ...}]: like upto, taking only characters that `filter` accepts.
CaptureTerminal uptoFiltered(const CharRule& filter, std::vector<std::wstring> stops, bool atLeastOne);

// Actions, bound when the rules are built and run as soon as their subject matched.
// They are never undone and never make their subject fail.
struct RegisterVariableAction;
// Registers the text that the action's subject matched with the action's bound values.
void callRegisterVariableAction(const RegisterVariableAction& action, const std::wstring& name);

struct RegisterVariableAction {
    ParserStatus* status;
    VarUsage usage;
    bool isArray;
    std::wstring context;

    template <typename Context>
    void operator()(const std::wstring& name, Context&, bool&) const { callRegisterVariableAction(*this, name); }
};

struct CheckAction {
    CheckFunction check;
    ParserStatus* status;
    const Rule* rule;

    template <typename Context>
    void operator()(const std::wstring& text, Context&, bool&) const { check(text, *status, *rule); }
};

struct LineNumberAction {
    ParserStatus* status;

    template <typename Context>
    void operator()(unsigned n, Context&, bool&) const { status->setLineNumber(static_cast<int>(n)); }
};

struct LineReferenceAction {
    ParserStatus* status;

    template <typename Context>
    void operator()(unsigned n, Context&, bool&) const { status->addLineReference(static_cast<int>(n)); }
};

struct TrailingTextAction {
    ParserStatus* status;

    template <typename Context>
    void operator()(const std::wstring& text, Context&, bool&) const { status->warnTrailingText(text); }
};

struct FlagAction {
    bool* flag;
    bool value;

    template <typename Attribute, typename Context>
    void operator()(const Attribute&, Context&, bool&) const { *flag = value; }
};

RegisterVariableAction makeRegisterVariableAction(ParserStatus& status, VarUsage usage, bool isArray,
                                                  const std::wstring& context);
CheckAction makeCheckAction(CheckFunction check, ParserStatus& status, const Rule& rule);
LineNumberAction makeLineNumberAction(ParserStatus& status);
LineReferenceAction makeLineReferenceAction(ParserStatus& status);
TrailingTextAction makeTrailingTextAction(ParserStatus& status);
FlagAction makeFlagAction(bool& flag, bool value);

// The one way a grammar is applied to a text: the top rule from the start under the blank
// skipper, then trailing blanks; true only when that reaches the end. An expectation failure
// is not caught here.
template <typename TopRule>
bool matchWhole(const std::wstring& text, const TopRule& rule)
{
    Iterator first = text.cbegin();
    const Iterator last = text.cend();
    bool matched = qi::phrase_parse(first, last, rule, Skipper());
    return matched && first == last;
}
