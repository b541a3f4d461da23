/*
 * Judges the finished records of a parse and appends the results to the same status. Jump targets
 * are compared with the complete set of defined lines, so a forward jump is accepted. Variables
 * are then examined identity by identity, and sorting comes last so that messages stored during
 * parsing and those added here end up in one order.
 */
#include "checker/program_checks.h"

#include <boost/format.hpp>

#include <algorithm>
#include <string>

namespace {

using UseMap = std::map<LinePos, std::wstring, TextLineOrder>;

std::wstring fill(const wchar_t* format, const std::wstring& value)
{
    return (boost::wformat(format) % value).str();
}

// One message for each recorded use, all with the same text.
void warnAtEach(ParserStatus& status, const UseMap& uses, int kind, const std::wstring& text)
{
    for (const auto& use : uses)
        status.warnings.push_back(Message{kind, use.first, text});
}

void checkJumpTargets(ParserStatus& status)
{
    // Two jumps to the same missing line give two errors, each at its own position.
    for (const LineRef& ref : status.lineRefs)
        if (!status.definedLines.count(ref.target)) {
            const std::wstring text = (boost::wformat(L"BASIC行%1%は存在しません") % ref.target).str();
            status.errors.push_back(Message{3, ref.position, text});
        }
}

void checkVariable(ParserStatus& status, const std::wstring& identity, bool sharedIdentity,
                   const VariableInfo& info)
{
    const std::wstring name = upperCaseAscii(info.name);
    // With "score" and "scale", both "sc", every use of either name is reported. A line that both
    // assigns and reads the variable gets the warning twice, once from each map.
    if (sharedIdentity) {
        const std::wstring text = (boost::wformat(L"[%1%]として識別される変数が複数存在します[%2%]") %
                                   upperCaseAscii(identity) % name).str();
        warnAtEach(status, info.assignments, 11, text);
        warnAtEach(status, info.references, 11, text);
    }
    if (info.assignments.empty())
        warnAtEach(status, info.references, 9, fill(L"変数[%1%]はどこからも代入されていません", name));
    if (info.references.empty()) {
        const std::wstring text = fill(L"変数[%1%]はどこからも参照されていません", name);
        // A loop variable that is never read is no fault of the program.
        for (const auto& use : info.assignments)
            if (use.second != L"st_for")
                status.warnings.push_back(Message{10, use.first, text});
    }
}

void checkVariables(ParserStatus& status)
{
    // More than one written name under an identity means that the names collide.
    for (const auto& identity : status.variables)
        for (const auto& name : identity.second)
            checkVariable(status, identity.first, identity.second.size() > 1, name.second);
}

void sortByTextLine(std::vector<Message>& messages)
{
    // Stable, so messages of one text line stay in the order they were added, parse messages
    // before those of this pass. BASIC numbers would not do as a key: they can be -1 or repeat.
    std::stable_sort(messages.begin(), messages.end(), [](const Message& a, const Message& b) {
        return a.position.textLine < b.position.textLine;
    });
}

} // namespace

void checkProgram(ParserStatus& status)
{
    checkJumpTargets(status);
    checkVariables(status);
    sortByTextLine(status.errors);
    sortByTextLine(status.warnings);
}
