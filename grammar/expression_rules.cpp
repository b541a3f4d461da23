#include "grammar/grammar.h"

namespace {

void defineNumericOperands(Grammar& g)
{
    // Functions first, so that ERR, ERL, TIME and CSRLIN also take the start of a longer name;
    // an array element before a plain variable, so that a name followed by "(" is an element.
    g.num_value = countOperand(g.operandsLeft) >> nested(g.nesting, g.num_operand);
    g.num_operand = g.num_function | g.number | g.hex_number |
                    g.num_array[makeRegisterVariableAction(g.status, VarUsage::Reference, false, L"num_value")] |
                    g.num_var[makeRegisterVariableAction(g.status, VarUsage::Reference, false, L"num_value")] |
                    g.num_paren;
    // The name and "(" commit an element: from there on every subscript and the ")" are required.
    g.num_array %= qi::raw[(g.num_var >> qi::lit(L'(')) > (g.num_expr >> *(qi::lit(L',') > g.num_expr)) >
                           qi::lit(L')')];
    g.str_array %= qi::raw[(g.str_var >> qi::lit(L'(')) > (g.num_expr >> *(qi::lit(L',') > g.num_expr)) >
                           qi::lit(L')')];
    // A missing ")" here is an ordinary failure, unlike in an array element.
    g.num_paren = qi::lit(L'(') >> g.num_expr >> qi::lit(L')');
}

void defineNumericChains(Grammar& g)
{
    // One prefix at most, and no "+" prefix: "+5" is a signed number, "+a" no operand. An operand
    // missing after the prefix is an ordinary failure, so "not" alone is the variable NOT.
    g.unary = (qi::lit(L'-') >> g.num_value) | (qi::lit("not") >> g.num_value) | g.num_value;
    g.arith_op = qi::lit(L'+') | qi::lit(L'-') | qi::lit(L'*') | qi::lit(L'/') | qi::lit(L'^') | qi::lit(L'\\') |
                 qi::lit("mod");
    // One flat chain: nothing is evaluated, so no precedence is decided here.
    g.arith_expr = g.unary >> *(g.arith_op > g.unary);
    // The two-character operators before the one-character ones that begin them.
    g.rel_op = qi::lit("<>") | qi::lit("><") | qi::lit("<=") | qi::lit("=<") | qi::lit(">=") | qi::lit("=>") |
               qi::lit(L'=') | qi::lit(L'<') | qi::lit(L'>');
    // A string comparison is one comparison, never a chain; a string expression without a
    // relational operator behind it falls back to the numeric form from the start.
    g.rel_expr = (g.str_expr >> (g.rel_op > g.str_expr)) | (g.arith_expr >> *(g.rel_op > g.arith_expr));
    g.logic_op = qi::lit("and") | qi::lit("xor") | qi::lit("or") | qi::lit("eqv") | qi::lit("imp");
    g.logic_expr = g.rel_expr >> *(g.logic_op > g.rel_expr);
    g.num_expr = g.logic_expr.alias();
}

void defineStrings(Grammar& g)
{
    // Runs over ":" and "'" too; ends before a quote, before a character that is not printable
    // (a tab, a backquote) or at the end. Every body is checked the moment it is read.
    g.str_body %= qi::as_wstring[*(g.printable_char - qi::lit(L'"'))]
                                [ContentCheckAction{&g.contents}];
    // The closing quote is optional: an open literal ends where its body ended.
    g.str_literal = qi::lit(L'"') > g.str_body > -qi::lit(L'"');
    g.str_paren = qi::lit(L'(') >> g.str_expr >> qi::lit(L')');
    g.str_value = countOperand(g.operandsLeft) >> nested(g.nesting, g.str_operand);
    g.str_operand = g.str_function | g.str_literal |
                    g.str_array[makeRegisterVariableAction(g.status, VarUsage::Reference, false, L"str_value")] |
                    g.str_var[makeRegisterVariableAction(g.status, VarUsage::Reference, false, L"str_value")] |
                    g.str_paren;
    g.str_expr = g.str_value >> *(qi::lit(L'+') > g.str_value);
}

void defineGeneralRules(Grammar& g)
{
    // The string form first: on "a$=b$" it takes "a$" and leaves the rest to the caller.
    g.any_expr = g.str_expr | g.num_expr;
    g.var_text %= qi::raw[g.str_array | g.str_var | g.num_array | g.num_var];
}

} // namespace

void defineExpressions(Grammar& g)
{
    defineNumericOperands(g);
    defineNumericChains(g);
    defineStrings(g);
    defineGeneralRules(g);
}
