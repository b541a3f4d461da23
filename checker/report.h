// The report of one check, in the console encoding: variable list, errors and warnings.
// Lines are ended but not flushed one by one: the "Ok" line after the report flushes them all,
// which spares a write for every line of a long report.
#pragma once
#include "run_state/parser_status.h"

#include <ostream>

// Each identity with each of its names: the BASIC lines of its assignments and references.
void printVariableList(std::ostream& out, const ParserStatus& status);

// "エラー:" and "警告:" with one line per message, each section only when it has messages.
void printMessages(std::ostream& out, const ParserStatus& status);
