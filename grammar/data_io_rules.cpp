#include "contents/contents.h"
#include "grammar/grammar.h"
#include "grammar/parse_line.h"

namespace {

RegisterVariableAction assigned(Grammar& g, const wchar_t* context)
{
    return makeRegisterVariableAction(g.status, VarUsage::Assign, false, context);
}

// Keyword, "(", a number, ")" with no expectation point: a call that does not fit is no
// call, and the other item forms are tried.
void defineParenthesisedCall(Rule& rule, const wchar_t* keyword, Grammar& g)
{
    rule = qi::lit(keyword) >> qi::lit(L'(') >> g.num_expr >> qi::lit(L')');
}

// Keyword, optional "#", file number, optional record number.
void defineRecordStatement(Rule& rule, const wchar_t* keyword, Grammar& g)
{
    rule = qi::lit(keyword) >> -qi::lit(L'#') >> g.num_expr >> -(qi::lit(L',') >> g.num_expr);
}

// Keyword and one operand.
template <typename Operand>
void defineKeywordOperand(Rule& rule, const wchar_t* keyword, const Operand& operand)
{
    rule = qi::lit(keyword) >> operand;
}

// Keyword, operand, ",", operand.
template <typename Second>
void defineTwoOperands(Rule& rule, const wchar_t* keyword, Grammar& g, const Second& second)
{
    rule = qi::lit(keyword) >> g.num_expr >> qi::lit(L',') >> second;
}

void defineData(Grammar& g)
{
    // Every item may be empty, so the expectation after "," cannot fail. An unquoted item
    // loses its blanks; a quoted one is checked by the string body's own action, so each
    // item reaches the content check once.
    g.st_data = qi::lit(L"data") >> -g.data_item >> *(qi::lit(L',') > -g.data_item);
    g.data_item =
        uptoFiltered(g.printable_char, {L"\"", L",", L":", L"'"}, true)
            [ContentCheckAction{&g.contents}] |
        (qi::lit(L'"') >> g.str_body >> -qi::lit(L'"'));
}

void defineInput(Grammar& g)
{
    // No expectation point in the lists: a trailing "," is left over and fails the line.
    g.st_read = qi::lit(L"read") >> g.var_text[assigned(g, L"st_read")] >>
                *(qi::lit(L',') >> g.var_text[assigned(g, L"st_read")]);
    // The prompt is tried first, so a string target is also registered as read.
    g.st_input = qi::lit(L"input") >> -(g.str_expr >> qi::lit(L';')) >> g.var_text[assigned(g, L"st_input")] >>
                 *(qi::lit(L',') >> g.var_text[assigned(g, L"st_input")]);
    g.st_input_sharp = qi::lit(L"input") >> qi::lit(L'#') >> g.num_expr >>
                       +(qi::lit(L',') >> g.var_text[assigned(g, L"st_input_sharp")]);
}

void definePrint(Grammar& g)
{
    defineParenthesisedCall(g.spc_call, L"spc", g);
    defineParenthesisedCall(g.tab_call, L"tab", g);
    g.print_item = g.spc_call | g.tab_call | g.any_expr;
    // Separators anywhere and in any number, items with or without one between them.
    g.st_print = (qi::lit(L"print") | qi::lit(L'?')) >> -qi::lit(L'@') >>
                 *((qi::lit(L';') | qi::lit(L',')) || g.print_item);
    g.st_lprint = qi::lit(L"lprint") >> *((qi::lit(L';') | qi::lit(L',')) || g.print_item);
    // Expressions only, at least one, and an item after every separator.
    g.st_print_sharp = qi::lit(L"print") >> qi::lit(L'#') >> g.num_expr >> qi::lit(L',') >> g.any_expr >>
                       *((qi::lit(L';') | qi::lit(L',')) > g.any_expr);
}

void defineFiles(Grammar& g)
{
    g.st_open = qi::lit(L"open") >> g.str_expr >>
                -(qi::lit(L"for") >> (qi::lit(L"input") | qi::lit(L"output") | qi::lit(L"append"))) >>
                qi::lit(L"as") >> -qi::lit(L'#') >> g.num_expr;
    g.st_close = qi::lit(L"close") >> -(g.num_expr >> *(qi::lit(L',') >> g.num_expr));
    // The width ends at the first "as", even inside a name, and is re-checked on its own.
    g.st_field = qi::lit(L"field") >> -qi::lit(L'#') >> g.num_expr >>
                 +(qi::lit(L',') >> upto({L"as"})[makeCheckAction(checkPart, g.status, g.num_expr)] >>
                   qi::lit(L"as") >> g.str_var[assigned(g, L"st_field")]);
    defineRecordStatement(g.st_get, L"get", g);
    defineRecordStatement(g.st_put, L"put", g);
    defineKeywordOperand(g.st_lset, L"lset", g.str_assign);
    defineKeywordOperand(g.st_rset, L"rset", g.str_assign);
    defineKeywordOperand(g.st_kill, L"kill", g.str_expr);
}

void defineArrays(Grammar& g)
{
    g.array_text %= qi::raw[g.str_array | g.num_array];
    // DIM registers each element as written; registration folds its subscripts to "()".
    g.st_dim = qi::lit(L"dim") >> g.array_text[assigned(g, L"st_dim")] >>
               *(qi::lit(L',') > g.array_text[assigned(g, L"st_dim")]);
    g.st_erase = qi::lit(L"erase") >> g.array_text >> *(qi::lit(L',') > g.array_text);
}

void defineMachineAccess(Grammar& g)
{
    // Neither the function name nor its parameter is registered; the body's variables are.
    g.st_def_fn = qi::lit(L"def") >> qi::lit(L"fn") >> g.num_var >> qi::lit(L'(') >> g.num_var >> qi::lit(L')') >>
                  qi::lit(L'=') >> g.num_expr;
    g.st_def_usr = qi::lit(L"def") >> qi::lit(L"usr") >> qi::lit(L'=') >> g.num_expr;
    defineKeywordOperand(g.st_exec, L"exec", g.num_expr);
    defineTwoOperands(g.st_poke, L"poke", g, g.num_expr);
    defineTwoOperands(g.st_out, L"out", g, g.num_expr);
    defineTwoOperands(g.st_key, L"key", g, g.str_expr);
    // The first "," is required; a second one needs its number.
    g.st_wait = qi::lit(L"wait") >> g.num_expr >> qi::lit(L',') >> -g.num_expr >> -(qi::lit(L',') > g.num_expr);
}

} // namespace

void defineDataIo(Grammar& g)
{
    defineData(g);
    defineInput(g);
    definePrint(g);
    defineFiles(g);
    defineArrays(g);
    defineMachineAccess(g);
}
