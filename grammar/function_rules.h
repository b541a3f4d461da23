// The built-in numeric and string functions.
#pragma once
#include "rule_model/rules.h"

// Holds one rule per built-in function and the two choices that select among them. Operands use
// the choices rather than the single calls, so a new function needs a field here, a definition and
// an entry in the matching table of alternatives.
struct FunctionRules {
    Rule num_function;
    Rule str_function;

    // Numeric functions, in the order of num_function.
    Rule val_call;
    Rule usr_call;
    Rule time_call;
    Rule tan_call;
    Rule strig_call;
    Rule stick_call;
    Rule sqr_call;
    Rule sin_call;
    Rule sgn_call;
    Rule screen_call;
    Rule roll_call;
    Rule rnd_call;
    Rule pos_call;
    Rule point_call;
    Rule peek_call;
    Rule pad_call;
    Rule lpos_call;
    Rule log_call;
    Rule lof_call;
    Rule loc_call;
    Rule len_call;
    Rule int_call;
    Rule inp_call;
    Rule fre_call;
    Rule exp_call;
    Rule err_call;
    Rule erl_call;
    Rule eof_call;
    Rule dskf_call;
    // The name follows num_var, at most five characters, and exactly one numeric argument is
    // required.
    Rule user_fn_call;
    Rule cvs_call;
    Rule csrlin_call;
    Rule cos_call;
    Rule asc_call;
    Rule abs_call;

    // String functions, in the order of str_function.
    Rule usr_string_call;
    // Separate from time_call: this one needs a parenthesised argument.
    Rule time_dollar_call;
    Rule string_dollar_call;
    Rule str_dollar_call;
    Rule space_dollar_call;
    Rule right_dollar_call;
    Rule oct_dollar_call;
    Rule mid_dollar_call;
    Rule left_dollar_call;
    Rule inkey_dollar_call;
    Rule hex_dollar_call;
    Rule grp_dollar_call;
    Rule dski_dollar_call;
    Rule chr_dollar_call;
};
