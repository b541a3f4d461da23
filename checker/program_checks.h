// The checks that need the whole program: jumps to missing lines and variable warnings.
#pragma once
#include "run_state/parser_status.h"

// Runs once after the last line; appends its messages and sorts both lists by text line.
void checkProgram(ParserStatus& status);
