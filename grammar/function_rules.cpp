#include "grammar/grammar.h"

namespace {

// The usual shape: the keyword and "(" commit the call; the argument and ")" are then required.
void defineCall(Rule& call, const char* keyword, const Rule& argument)
{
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
    g.time_call = qi::lit("time");
    defineCall(g.tan_call, "tan", g.num_expr);
    defineCall(g.strig_call, "strig", g.num_expr);
    defineCall(g.stick_call, "stick", g.num_expr);
    defineCall(g.sqr_call, "sqr", g.num_expr);
    defineCall(g.sin_call, "sin", g.num_expr);
    defineCall(g.sgn_call, "sgn", g.num_expr);
    g.screen_call = (qi::lit("screen") >> qi::lit(L'(')) > (g.num_expr >> qi::lit(L',') >> g.num_expr >> qi::lit(L')'));
    defineCall(g.roll_call, "roll", g.num_expr);
    defineCall(g.rnd_call, "rnd", g.num_expr);
    defineCall(g.pos_call, "pos", g.num_expr);
    g.point_call = (qi::lit("point") >> -qi::lit("step") >> qi::lit(L'(')) >
                   (g.num_expr >> qi::lit(L',') >> g.num_expr >> qi::lit(L')'));
    // No parentheses: the argument is the whole expression that follows.
    g.peek_call = qi::lit("peek") >> g.num_expr;
    defineCall(g.pad_call, "pad", g.num_expr);
    defineCall(g.lpos_call, "lpos", g.num_expr);
    defineCall(g.log_call, "log", g.num_expr);
    defineCall(g.lof_call, "lof", g.num_expr);
    defineCall(g.loc_call, "loc", g.num_expr);
    defineCall(g.len_call, "len", g.str_expr);
    defineCall(g.int_call, "int", g.num_expr);
    defineCall(g.inp_call, "inp", g.num_expr);
    definePlainCall(g.fre_call, "fre", g.any_expr);
    defineCall(g.exp_call, "exp", g.num_expr);
    g.err_call = qi::lit("err");
    g.erl_call = qi::lit("erl");
    defineCall(g.eof_call, "eof", g.num_expr);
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
    g.inkey_dollar_call = qi::lit("inkey$");
    defineCall(g.hex_dollar_call, "hex$", g.num_expr);
    defineCall(g.grp_dollar_call, "grp$", g.num_expr);
    g.dski_dollar_call = (qi::lit("dski$") >> qi::lit(L'(')) >
                             (g.num_expr >> qi::lit(L',') >> g.num_expr >> qi::lit(L',') >> g.num_expr) >
                         qi::lit(L')');
    defineCall(g.chr_dollar_call, "chr$", g.num_expr);
}

} // namespace

void defineFunctions(Grammar& g)
{
    defineNumericCalls(g);
    defineStringCalls(g);
    // Descending keyword order, FN aside. No keyword begins another of the same list.
    g.num_function = g.val_call | g.usr_call | g.time_call | g.tan_call | g.strig_call | g.stick_call | g.sqr_call |
                     g.sin_call | g.sgn_call | g.screen_call | g.roll_call | g.rnd_call | g.pos_call |
                     g.point_call | g.peek_call | g.pad_call | g.lpos_call | g.log_call | g.lof_call |
                     g.loc_call | g.len_call | g.int_call | g.inp_call | g.fre_call | g.exp_call | g.err_call |
                     g.erl_call | g.eof_call | g.dskf_call | g.user_fn_call | g.cvs_call | g.csrlin_call |
                     g.cos_call | g.asc_call | g.abs_call;
    g.str_function = g.usr_string_call | g.time_dollar_call | g.string_dollar_call | g.str_dollar_call |
                     g.space_dollar_call | g.right_dollar_call | g.oct_dollar_call | g.mid_dollar_call |
                     g.left_dollar_call | g.inkey_dollar_call | g.hex_dollar_call | g.grp_dollar_call |
                     g.dski_dollar_call | g.chr_dollar_call;
}
