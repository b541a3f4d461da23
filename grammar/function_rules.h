// The built-in numeric and string functions.
#pragma once
#include "grammar/rules.h"

struct FunctionRules {
    Rule num_function;
    Rule str_function;
};
