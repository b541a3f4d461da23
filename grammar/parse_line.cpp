#include "grammar/parse_line.h"

#include "grammar/grammar.h"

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

bool parseLine(const std::wstring& line, ParserStatus& status)
{
    Grammar g(status);
    buildGrammar(g);
    return matchWhole(line, g.program_line);
}

bool checkPart(const std::wstring&, ParserStatus&, const Rule&) { return true; }
