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

namespace {

// The grammar recurses once for every parenthesis, every PEEK (whose argument needs none) and
// every THEN or ELSE clause. No line the machine can hold comes near this depth; a deeper one
// would exhaust the stack.
const int maxNesting = 500;

bool nestsTooDeep(const std::wstring& line)
{
    int depth = 0;
    int deepest = 0;
    int unbracketed = 0;
    for (std::wstring::size_type i = 0; i < line.size(); ++i) {
        if (line[i] == L'(')
            deepest = std::max(deepest, ++depth);
        else if (line[i] == L')' && depth > 0)
            --depth;
        else if (line.compare(i, 4, L"then") == 0 || line.compare(i, 4, L"else") == 0 ||
                 line.compare(i, 4, L"peek") == 0)
            ++unbracketed;
    }
    return deepest + unbracketed > maxNesting;
}

} // namespace

bool parseLine(const std::wstring& line, ParserStatus& status)
{
    Grammar g(status);
    buildGrammar(g);
    // Ordinary lines try a few operands per character; a long line gets room in proportion.
    g.operandsLeft = std::max(g.operandsLeft, 1000L * static_cast<long>(line.size()));
    if (nestsTooDeep(line)) {
        // The line still defines its number, as any line that fails after it does.
        Iterator first = line.cbegin();
        qi::phrase_parse(first, line.cend(), g.line_number[makeLineNumberAction(status)], Skipper(),
                         qi::skip_flag::dont_postskip);
        return false;
    }
    return matchWhole(line, g.program_line);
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
