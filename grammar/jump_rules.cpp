#include "grammar/grammar.h"
#include "grammar/parse_line.h"

namespace {

namespace sw = boost::spirit::standard_wide;

// Checks the raw condition of IF once its blanks are gone, like every other captured part.
struct ConditionCheckAction {
    ParserStatus* status;
    const Rule* rule;

    template <typename Context>
    void operator()(const std::wstring& raw, Context&, bool&) const
    {
        checkPart(dropBlanksOutsideLiterals(raw), *status, *rule);
    }
};

// ON ERROR GOTO 0 turns error handling off: it names no line.
struct ErrorHandlerReferenceAction {
    ParserStatus* status;

    template <typename Context>
    void operator()(unsigned n, Context&, bool&) const
    {
        if (n != 0)
            status->addLineReference(static_cast<int>(n));
    }
};

void defineKeywordAlone(Grammar& g)
{
    g.st_end = qi::lit(L"end");
    g.st_cls = qi::lit(L"cls");
    g.st_new = qi::lit(L"new");
    g.st_cont = qi::lit(L"cont");
    g.st_menu = qi::lit(L"menu");
    g.st_stop = qi::lit(L"stop");
    g.st_tron = qi::lit(L"tron");
    g.st_troff = qi::lit(L"troff");
    g.st_return = qi::lit(L"return");
}

void defineCondition(Grammar& g)
{
    // GOTO ends the condition as the GOTO statement reads it, so "GO TO" does too. A string
    // literal is one piece: a stop word inside quotes does not end the condition.
    g.if_condition %= qi::raw[*(qi::lexeme[qi::lit(L'"') >> *(sw::char_ - qi::lit(L'"')) >> -qi::lit(L'"')] |
                                (sw::char_ - (qi::lit(L"then") | g.goto_keyword)))];

    g.then_clause = (qi::lit(L"then") >> (g.jump_target | g.statement) >> *(qi::lit(L':') >> -g.statement)) |
                    g.st_goto;

    g.st_if = qi::lit(L"if") >> g.if_condition[ConditionCheckAction{&g.status, &g.logic_expr}] >>
              upto({L"else", L"'"})[makeCheckAction(checkPart, g.status, g.then_clause)] >>
              -((qi::lit(L"else") >> g.statement) | (qi::lit(L"else") >> g.jump_target));
}

void defineJumpStatements(Grammar& g)
{
    g.collectTrailingText = upto1({L":", L"'"})[makeTrailingTextAction(g.status)];
    g.jump_target = g.line_number[makeLineReferenceAction(g.status)] >> -g.collectTrailingText;

    // Four letters, each after blanks: GO TO is GOTO.
    g.goto_keyword = qi::lit(L'g') >> qi::lit(L'o') >> qi::lit(L't') >> qi::lit(L'o');
    g.st_goto = g.goto_keyword > g.jump_target;
    g.st_gosub = qi::lit(L"gosub") >> g.jump_target;

    // The selector is checked once and the keyword decides between GOTO and GOSUB, so a bad
    // selector gives one message; ON ... GOSUB is therefore read here as well.
    g.on_targets = -g.line_number[makeLineReferenceAction(g.status)] >>
                   *(qi::lit(L',') > -g.line_number[makeLineReferenceAction(g.status)]);
    g.st_on_goto = (qi::lit(L"on") >> !qi::lit(L"error") >>
                    upto({L"goto", L"gosub"})[makeCheckAction(checkPart, g.status, g.num_expr)]) >>
                   ((qi::lit(L"goto") > g.on_targets) | (qi::lit(L"gosub") > g.on_targets));
    g.st_on_gosub = !qi::eps;

    g.error_goto = g.goto_keyword > (g.line_number[ErrorHandlerReferenceAction{&g.status}] >> -g.collectTrailingText);
    g.st_on_error = (qi::lit(L"on") >> qi::lit(L"error")) > g.error_goto;

    g.st_resume = qi::lit(L"resume") >>
                  -(qi::lit(L'0') | qi::lit(L"next") | g.line_number[makeLineReferenceAction(g.status)]);
    g.st_restore = qi::lit(L"restore") >> -g.line_number[makeLineReferenceAction(g.status)];
    g.st_run = qi::lit(L"run") >> -(g.line_number[makeLineReferenceAction(g.status)] |
                                    (g.str_expr >> -(qi::lit(L',') >> qi::lit(L'r'))));
}

} // namespace

std::wstring dropBlanksOutsideLiterals(const std::wstring& text)
{
    std::wstring result;
    bool inLiteral = false;
    for (wchar_t c : text) {
        if (c == L'"')
            inLiteral = !inLiteral;
        if (inLiteral || !isBlank(c))
            result.push_back(c);
    }
    return result;
}

void defineJumps(Grammar& g)
{
    defineKeywordAlone(g);
    defineJumpStatements(g);
    defineCondition(g);
}
