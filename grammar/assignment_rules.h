// Assignments and loops.
#pragma once
#include "rule_model/rules.h"

struct AssignmentRules {
    Rule st_let;
    Rule st_for;
    Rule st_next;
    Rule str_assign;
    Rule num_assign;
    // One loop variable named after NEXT, registered as read.
    Rule next_variable;
};
