// The entry points of the line grammar.
#pragma once
#include "run_state/parser_status.h"
#include "rule_model/rules.h"

#include <string>

struct Grammar;

// True when the line is a well-formed program line. An expectation failure is not caught:
// it leaves as ExpectationFailure and the caller records the line's syntax error.
bool parseLine(const std::wstring& line, ParserStatus& status);
// The same over a grammar built once for the whole check: what belongs to one line is reset.
bool parseLine(const std::wstring& line, Grammar& grammar);

// Re-checks a captured part of a statement against `rule`; on a mismatch stores the
// partial-syntax error and returns false.
bool checkPart(const std::wstring& text, ParserStatus& status, const Rule& rule);
