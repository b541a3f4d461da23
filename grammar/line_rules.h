// The program line, the statement list and the remarks.
#pragma once
#include "grammar/rules.h"

struct LineRules {
    Rule program_line;
    Rule statement;
    Rule remark;
    Rule st_rem;
};
