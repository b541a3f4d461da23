// Jumps, conditions and the statements that are a keyword alone.
#pragma once
#include "rule_model/rules.h"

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

    // What follows the condition of IF: re-checked on its own against this rule.
    Rule then_clause;
    // The condition of IF as written, up to THEN or GOTO (GO TO with blanks too).
    TextRule if_condition;
    // A line number that is a jump target, with a warning for text behind it.
    Rule jump_target;
    Rule goto_keyword;
    Rule collectTrailingText;
    // The target list of ON ... GOTO and ON ... GOSUB; items may be empty.
    Rule on_targets;
    // GOTO after ON ERROR: line 0 there switches error handling off and is no jump.
    Rule error_goto;
};

// The condition text as the check sees it: blanks dropped, except inside string literals.
std::wstring dropBlanksOutsideLiterals(const std::wstring& text);
