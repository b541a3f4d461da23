#include "grammar/parse_line.h"

#include "grammar/grammar.h"

#include <boost/format.hpp>

#include <algorithm>

void buildGrammar(Grammar& g)
{
    defineCharacterClasses(g);
    defineNames(g);
    defineExpressions(g);
    defineFunctions(g);
    defineAssignments(g);
    defineJumps(g);
    defineDataIo(g);
    defineScreen(g);
    defineProgram(g);
    defineLineRules(g);
}

bool parseLine(const std::wstring& line, Grammar& g)
{
    // Ordinary lines try a few operands per character; a long line gets room in proportion.
    g.operandsLeft = std::max(100000L, 1000L * static_cast<long>(line.size()));
    g.nesting = 0;
    // Their statements clear them however they are left; a line starts with them clear anyway.
    g.status.inPlay = false;
    g.status.inTalk = false;
    try {
        return matchWhole(line, g.program_line);
    } catch (const NestingTooDeep&) {
        // What the line recorded before, its number among it, stays recorded.
        return false;
    }
}

bool parseLine(const std::wstring& line, ParserStatus& status)
{
    Grammar g(status);
    buildGrammar(g);
    return parseLine(line, g);
}

bool checkPart(const std::wstring& text, ParserStatus& status, const Rule& rule)
{
    // An expectation failure inside this parse is the line's failure, not the part's.
    if (matchWhole(text, rule))
        return true;
    std::wstring message = (boost::wformat(L"部分シンタックスエラー[%1%]") % upperCaseAscii(text)).str();
    status.errors.push_back(Message{2, status.position, message});
    return false;
}
