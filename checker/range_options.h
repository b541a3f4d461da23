// The line lists of the play, talk, hex and digit options ("100,200-300").
#pragma once
#include "run_state/parser_status.h"

#include <string>

// Appends each item of the list to the ranges of the type, as far as the list is well
// formed; true when the whole value is.
bool parseRanges(ParserStatus& status, const std::wstring& value, RangeType type);
