// The program line, the statement list and the remarks.
#pragma once
#include "rule_model/rules.h"

struct LineRules {
    Rule program_line;
    Rule statement;
    // The ordered choice of the statements, run one nesting level deeper.
    Rule statement_choice;
    Rule remark;
    Rule st_rem;
};
