/*
 * Builds the terminals and actions that grammar rules are composed from. Each builder returns a
 * small object by value, but the rules, flags, counters and status it works on are held by
 * address, so these must outlive every grammar using it.
 */
#include "grammar/rules.h"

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

} // namespace

CharTestTerminal charTest(bool (*test)(wchar_t))
{
    CharTestParser p;
    p.test = test;
    return CharTestTerminal{p};
}

// Every attempt takes one from the shared counter, even if backtracked later: starting at 2, the
// third attempt throws an expectation failure.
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

CaptureTerminal upto(std::vector<std::wstring> stops) { return capture(std::move(stops), false, nullptr); }

CaptureTerminal upto1(std::vector<std::wstring> stops) { return capture(std::move(stops), true, nullptr); }

// The parser remembers the filter's verdicts on ASCII characters, so the filter must be defined
// before the first parse.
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
    // Registration itself drops only U+0020; a trailing tab left here would make a separate
    // variable.
    while (end > 0 && isBlank(name[end - 1]))
        --end;
    action.status->registerVariable(name.substr(0, end), action.usage, action.isArray, action.context);
}

// The action ignores the check's result, so a failed check shows only as a message in the status.
CheckAction makeCheckAction(CheckFunction check, ParserStatus& status, const Rule& rule)
{
    return CheckAction{check, &status, &rule};
}

LineNumberAction makeLineNumberAction(ParserStatus& status) { return LineNumberAction{&status}; }

LineReferenceAction makeLineReferenceAction(ParserStatus& status) { return LineReferenceAction{&status}; }

TrailingTextAction makeTrailingTextAction(ParserStatus& status) { return TrailingTextAction{&status}; }

FlagAction makeFlagAction(bool& flag, bool value) { return FlagAction{&flag, value}; }
