// Jumps, conditions and the statements that are a keyword alone.
#pragma once
#include "grammar/rules.h"

struct JumpRules {
    Rule st_tron;
    Rule st_troff;
    Rule st_stop;
    Rule st_run;
    Rule st_resume;
    Rule st_restore;
    Rule st_on_goto;
    Rule st_on_gosub;
    Rule st_on_error;
    Rule st_new;
    Rule st_menu;
    Rule st_if;
    Rule st_goto;
    Rule st_gosub;
    Rule st_return;
    Rule st_end;
    Rule st_cont;
    Rule st_cls;
};
