/*
 * Defines the built-in function calls an operand can begin with and gathers them into two choices,
 * one numeric and one string. Each call is a rule that matches a keyword and, where the function
 * takes them, its arguments; nothing is evaluated. The arguments are expression rules of the same
 * grammar, whose operands lead back to the two choices, so calls nest. The calls are defined
 * first, then listed in tables with their keywords, and the choices are built from those tables.
 */
#include "grammar/grammar.h"

namespace {

// The usual shape: the keyword and "(" commit the call; the argument and ")" are then required.
void defineCall(Rule& call, const char* keyword, const Rule& argument)
{
    // Left of ">" a mismatch only backtracks, so VAL without "(" can still be read as a variable.
    // Right of it a mismatch throws, so VAL() ends the parse of the line.
    call = (qi::lit(keyword) >> qi::lit(L'(')) > (argument >> qi::lit(L')'));
}

// No part is required: a call that does not fit fails whole and the operand goes on.
void definePlainCall(Rule& call, const char* keyword, const Rule& argument)
{
    call = qi::lit(keyword) >> qi::lit(L'(') >> argument >> qi::lit(L')');
}

void defineNumericCalls(Grammar& g)
{
    defineCall(g.val_call, "val", g.str_expr);
    definePlainCall(g.usr_call, "usr", g.num_expr);
    // The bare keyword is the whole call. Matching it as a function also keeps TIME from being
    // registered as a variable.
    g.time_call = qi::lit("time");
    defineCall(g.tan_call, "tan", g.num_expr);
    defineCall(g.strig_call, "strig", g.num_expr);
    defineCall(g.stick_call, "stick", g.num_expr);
    defineCall(g.sqr_call, "sqr", g.num_expr);
    defineCall(g.sin_call, "sin", g.num_expr);
    defineCall(g.sgn_call, "sgn", g.num_expr);
    // Both arguments and the comma are in the required group: SCREEN(5) throws at the ")" where
    // the comma should be.
    g.screen_call = (qi::lit("screen") >> qi::lit(L'(')) > (g.num_expr >> qi::lit(L',') >> g.num_expr >> qi::lit(L')'));
    defineCall(g.roll_call, "roll", g.num_expr);
    defineCall(g.rnd_call, "rnd", g.num_expr);
    defineCall(g.pos_call, "pos", g.num_expr);
    // STEP is optional and stands before the commit, so POINT can still fall back to a variable
    // name until "(" has matched.
    g.point_call = (qi::lit("point") >> -qi::lit("step") >> qi::lit(L'(')) >
                   (g.num_expr >> qi::lit(L',') >> g.num_expr >> qi::lit(L')'));
    // No parentheses: the argument is the whole expression that follows.
    g.peek_call = qi::lit("peek") >> g.num_expr;
    defineCall(g.pad_call, "pad", g.num_expr);
    defineCall(g.lpos_call, "lpos", g.num_expr);
    defineCall(g.log_call, "log", g.num_expr);
    defineCall(g.lof_call, "lof", g.num_expr);
    defineCall(g.loc_call, "loc", g.num_expr);
    // Takes a string expression only: LEN(5) fails behind the "(" and therefore throws.
    defineCall(g.len_call, "len", g.str_expr);
    defineCall(g.int_call, "int", g.num_expr);
    defineCall(g.inp_call, "inp", g.num_expr);
    // Either kind of argument fits: FRE(A$) matches the string form, FRE(0) falls through to the
    // numeric one.
    definePlainCall(g.fre_call, "fre", g.any_expr);
    defineCall(g.exp_call, "exp", g.num_expr);
    g.err_call = qi::lit("err");
    g.erl_call = qi::lit("erl");
    defineCall(g.eof_call, "eof", g.num_expr);
    // DSKF(1) and DSKF(1,2) both match. In DSKF(1,) the optional group gives its comma back, and
    // the required ")" then fails on it.
    g.dskf_call = (qi::lit("dskf") >> qi::lit(L'(')) >
                  (g.num_expr >> -(qi::lit(L',') >> g.num_expr) >> qi::lit(L')'));
    // The name after FN is matched but not registered: it names the function, not a variable.
    g.user_fn_call = (qi::lit("fn") >> g.num_var >> qi::lit(L'(')) > (g.num_expr >> qi::lit(L')'));
    defineCall(g.cvs_call, "cvs", g.str_expr);
    g.csrlin_call = qi::lit("csrlin");
    defineCall(g.cos_call, "cos", g.num_expr);
    defineCall(g.asc_call, "asc", g.str_expr);
    defineCall(g.abs_call, "abs", g.num_expr);
}

void defineStringCalls(Grammar& g)
{
    // Has to fail without throwing: comparisons and any_expr try a string expression first, so
    // USR(5) reaches this rule before the numeric usr_call.
    definePlainCall(g.usr_string_call, "usr", g.str_expr);
    defineCall(g.time_dollar_call, "time$", g.num_expr);
    // The string form of the fill character is tried first.
    g.string_dollar_call = (qi::lit("string$") >> qi::lit(L'(')) >
                           (g.num_expr >> qi::lit(L',') >> (g.str_expr | g.num_expr) >> qi::lit(L')'));
    defineCall(g.str_dollar_call, "str$", g.num_expr);
    defineCall(g.space_dollar_call, "space$", g.num_expr);
    g.right_dollar_call = (qi::lit("right$") >> qi::lit(L'(')) >
                          (g.str_expr >> qi::lit(L',') >> g.num_expr >> qi::lit(L')'));
    defineCall(g.oct_dollar_call, "oct$", g.num_expr);
    g.mid_dollar_call = (qi::lit("mid$") >> qi::lit(L'(')) >
                        (g.str_expr >> qi::lit(L',') >> g.num_expr >> -(qi::lit(L',') >> g.num_expr) >>
                         qi::lit(L')'));
    g.left_dollar_call = (qi::lit("left$") >> qi::lit(L'(')) >
                         (g.str_expr >> qi::lit(L',') >> g.num_expr >> qi::lit(L')'));
    // INKEY$ also fits the pattern of a string variable; str_operand tries functions first, so it
    // is not registered as one.
    g.inkey_dollar_call = qi::lit("inkey$");
    defineCall(g.hex_dollar_call, "hex$", g.num_expr);
    defineCall(g.grp_dollar_call, "grp$", g.num_expr);
    // Exactly three arguments, then ")" as a required part of its own; fewer arguments throw as
    // well.
    g.dski_dollar_call = (qi::lit("dski$") >> qi::lit(L'(')) >
                             (g.num_expr >> qi::lit(L',') >> g.num_expr >> qi::lit(L',') >> g.num_expr) >
                         qi::lit(L')');
    defineCall(g.chr_dollar_call, "chr$", g.num_expr);
}

} // namespace

// Pairs each rule with the keyword it begins with. The two must agree, since the first character
// decides which rules are tried: at an "s" only STRIG, STICK, SQR, SIN, SGN and SCREEN run. The
// entries point into g, which must outlive the choice.
std::vector<KeywordChoiceParser::Alternative> numericFunctionAlternatives(Grammar& g)
{
    // Descending keyword order, FN aside. No keyword begins another of the same list.
    return {{&g.val_call, L"val"},     {&g.usr_call, L"usr"},       {&g.time_call, L"time"},
            {&g.tan_call, L"tan"},     {&g.strig_call, L"strig"},   {&g.stick_call, L"stick"},
            {&g.sqr_call, L"sqr"},     {&g.sin_call, L"sin"},       {&g.sgn_call, L"sgn"},
            {&g.screen_call, L"screen"}, {&g.roll_call, L"roll"},   {&g.rnd_call, L"rnd"},
            {&g.pos_call, L"pos"},     {&g.point_call, L"point"},   {&g.peek_call, L"peek"},
            {&g.pad_call, L"pad"},     {&g.lpos_call, L"lpos"},     {&g.log_call, L"log"},
            {&g.lof_call, L"lof"},     {&g.loc_call, L"loc"},       {&g.len_call, L"len"},
            {&g.int_call, L"int"},     {&g.inp_call, L"inp"},       {&g.fre_call, L"fre"},
            {&g.exp_call, L"exp"},     {&g.err_call, L"err"},       {&g.erl_call, L"erl"},
            {&g.eof_call, L"eof"},     {&g.dskf_call, L"dskf"},     {&g.user_fn_call, L"fn"},
            {&g.cvs_call, L"cvs"},     {&g.csrlin_call, L"csrlin"}, {&g.cos_call, L"cos"},
            {&g.asc_call, L"asc"},     {&g.abs_call, L"abs"}};
}

std::vector<KeywordChoiceParser::Alternative> stringFunctionAlternatives(Grammar& g)
{
    // STRING$ and STR$ part at their fourth character, so neither can match in place of the other.
    return {{&g.usr_string_call, L"usr"},    {&g.time_dollar_call, L"time$"},
            {&g.string_dollar_call, L"string$"}, {&g.str_dollar_call, L"str$"},
            {&g.space_dollar_call, L"space$"},   {&g.right_dollar_call, L"right$"},
            {&g.oct_dollar_call, L"oct$"},       {&g.mid_dollar_call, L"mid$"},
            {&g.left_dollar_call, L"left$"},     {&g.inkey_dollar_call, L"inkey$"},
            {&g.hex_dollar_call, L"hex$"},       {&g.grp_dollar_call, L"grp$"},
            {&g.dski_dollar_call, L"dski$"},     {&g.chr_dollar_call, L"chr$"}};
}

void defineFunctions(Grammar& g)
{
    // The calls must be defined before the choices are built from them. The operand rules already
    // refer to both choices by address, so filling those in here is early enough.
    defineNumericCalls(g);
    defineStringCalls(g);
    // Every operand tries the functions first: only those that can begin there are tried.
    g.num_function = keywordChoice(numericFunctionAlternatives(g));
    // When no string function matches, str_operand goes on to literals, array elements and
    // variables.
    g.str_function = keywordChoice(stringFunctionAlternatives(g));
}
