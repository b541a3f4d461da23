// Data, variable and input-output statements.
#pragma once
#include "rule_model/rules.h"

struct DataIoRules {
    Rule st_wait;
    Rule st_rset;
    Rule st_read;
    Rule st_put;
    Rule st_print_sharp;
    Rule st_print;
    Rule st_poke;
    Rule st_out;
    Rule st_open;
    Rule st_lset;
    Rule st_lprint;
    Rule st_kill;
    Rule st_key;
    Rule st_input_sharp;
    Rule st_input;
    Rule st_get;
    Rule st_field;
    Rule st_exec;
    Rule st_erase;
    Rule st_dim;
    Rule st_def_usr;
    Rule st_def_fn;
    Rule st_data;
    Rule st_close;

    // One item of DATA, unquoted or quoted; may not be empty (the list makes it optional).
    Rule data_item;
    // One item of PRINT or LPRINT: SPC(...), TAB(...) or any expression.
    Rule print_item;
    Rule spc_call;
    Rule tab_call;
    // An array element with its subscripts, as written: the subject of DIM and ERASE.
    TextRule array_text;
};
