// Operands and expressions.
#pragma once
#include "rule_model/rules.h"

struct ExpressionRules {
    Rule num_value;
    // The alternatives of an operand, run one nesting level deeper than the line around them.
    Rule num_operand;
    Rule unary;
    Rule arith_op;
    Rule arith_expr;
    Rule rel_op;
    Rule rel_expr;
    Rule logic_op;
    Rule logic_expr;
    Rule num_expr;
    Rule num_paren;
    TextRule num_array;
    TextRule str_array;
    LexemeRule str_body;
    Rule str_literal;
    Rule str_paren;
    Rule str_value;
    Rule str_operand;
    Rule str_expr;
    Rule any_expr;
    TextRule var_text;
};
