// Data, variable and input-output statements.
#pragma once
#include "grammar/rules.h"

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
};
