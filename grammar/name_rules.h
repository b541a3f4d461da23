// Names, numbers and line numbers.
#pragma once
#include "rule_model/rules.h"

// Holds the shared rules for variable names, numeric constants, operator words and line numbers.
struct NameRules {
    Rule reserved_op;
    TextRule num_var;
    TextRule str_var;
    Rule sign;
    Rule digits;
    Rule exponent;
    Rule number;
    Rule hex_number;
    LineNumberRule line_number;
};
