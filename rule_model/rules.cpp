#include "rule_model/rules.h"

#include <utility>

namespace {

CaptureTerminal capture(std::vector<std::wstring> stops, bool atLeastOne, const CharRule* filter)
{
    CaptureParser p;
    p.stops = std::move(stops);
    p.atLeastOne = atLeastOne;
    p.filter = filter;
    return CaptureTerminal{p};
}

// Whether a failed parse of the rule leaves the position behind leading blanks, as a literal
// standing alone does; told by a text on which no alternative of a keyword choice can match.
bool skipsBlanksWhenFailing(const Rule& rule)
{
    static const std::wstring probe = L" \x01";
    Iterator first = probe.cbegin();
    rule.parse(first, probe.cend(), boost::spirit::unused, Skipper(), boost::spirit::unused);
    return first != probe.cbegin();
}

bool canBeginWith(const KeywordChoiceParser::Alternative& a, wchar_t c)
{
    return !a.keyword || a.keyword[0] == c || (a.otherKeyword && a.otherKeyword[0] == c);
}

std::vector<const Rule*> candidatesFor(const std::vector<KeywordChoiceParser::Alternative>& alternatives, wchar_t c)
{
    std::vector<const Rule*> rules;
    for (const KeywordChoiceParser::Alternative& a : alternatives)
        if (canBeginWith(a, c))
            rules.push_back(a.rule);
    return rules;
}

} // namespace

CharTestTerminal charTest(bool (*test)(wchar_t))
{
    CharTestParser p;
    p.test = test;
    return CharTestTerminal{p};
}

OperandBudgetTerminal countOperand(long& remaining)
{
    OperandBudgetParser p;
    p.remaining = &remaining;
    return OperandBudgetTerminal{p};
}

NestingTerminal nested(int& depth, const Rule& subject)
{
    NestingParser p;
    p.depth = &depth;
    p.subject = &subject;
    return NestingTerminal{p};
}

KeywordChoiceTerminal keywordChoice(const std::vector<KeywordChoiceParser::Alternative>& alternatives)
{
    KeywordChoiceParser::Table t;
    // Keywords are ASCII: any other character, like the end of the text, has only the
    // alternatives without a keyword.
    t.candidates.push_back(candidatesFor(alternatives, 0));
    for (const KeywordChoiceParser::Alternative& a : alternatives) {
        for (const wchar_t* keyword : {a.keyword, a.otherKeyword}) {
            const unsigned c = keyword ? static_cast<unsigned>(keyword[0]) : 0;
            if (c == 0 || c >= t.candidatesByAsciiFirst.size() || t.candidatesByAsciiFirst[c] != 0)
                continue;
            t.candidatesByAsciiFirst[c] = static_cast<unsigned char>(t.candidates.size());
            t.candidates.push_back(candidatesFor(alternatives, static_cast<wchar_t>(c)));
        }
        t.failureSkipsBlanks = t.failureSkipsBlanks || skipsBlanksWhenFailing(*a.rule);
    }
    KeywordChoiceParser p;
    p.table = std::make_shared<const KeywordChoiceParser::Table>(std::move(t));
    return KeywordChoiceTerminal{p};
}

CaptureTerminal upto(std::vector<std::wstring> stops) { return capture(std::move(stops), false, nullptr); }

CaptureTerminal upto1(std::vector<std::wstring> stops) { return capture(std::move(stops), true, nullptr); }

CaptureTerminal uptoFiltered(const CharRule& filter, std::vector<std::wstring> stops, bool atLeastOne)
{
    return capture(std::move(stops), atLeastOne, &filter);
}

RegisterVariableAction makeRegisterVariableAction(ParserStatus& status, VarUsage usage, bool isArray,
                                                  const std::wstring& context)
{
    return RegisterVariableAction{&status, usage, isArray, context};
}

void callRegisterVariableAction(const RegisterVariableAction& action, const std::wstring& name)
{
    // A character test that fails after skipping blanks leaves the position behind them, so
    // the raw text of a name can end in blanks that belong to no character of it.
    std::wstring::size_type end = name.size();
    while (end > 0 && isBlank(name[end - 1]))
        --end;
    if (end == name.size())
        action.status->registerVariable(name, action.usage, action.isArray, action.context);
    else
        action.status->registerVariable(name.substr(0, end), action.usage, action.isArray, action.context);
}

CheckAction makeCheckAction(CheckFunction check, ParserStatus& status, const Rule& rule)
{
    return CheckAction{check, &status, &rule};
}

LineNumberAction makeLineNumberAction(ParserStatus& status) { return LineNumberAction{&status}; }

LineReferenceAction makeLineReferenceAction(ParserStatus& status) { return LineReferenceAction{&status}; }

TrailingTextAction makeTrailingTextAction(ParserStatus& status) { return TrailingTextAction{&status}; }

FlagAction makeFlagAction(bool& flag, bool value) { return FlagAction{&flag, value}; }
