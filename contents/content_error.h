// The one way the content checks store their messages.
#pragma once
#include "run_state/parser_status.h"

#include <string>

// Stores an error of the given kind at the current position; the format's one placeholder
// is filled with the checked text upper-cased.
void storeContentError(ParserStatus& status, int kind, const wchar_t* format, const std::wstring& text);
