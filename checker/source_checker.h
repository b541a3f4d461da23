// Turns the decoded text of one source file into one parse per line.
#pragma once
#include "run_state/parser_status.h"

#include <map>
#include <string>

struct Grammar;

struct SourceChecker {
    // Full-width and typographic forms to ASCII, and CR LF to LF; filled once.
    std::map<std::wstring, std::wstring> replacements;

    SourceChecker();

    // Replaces every occurrence of `from`, left to right; replaced text is not scanned again.
    static void replaceAll(std::wstring& s, const std::wstring& from, const std::wstring& to);

    // The text as the grammar reads it: every pair of the table replaced, ASCII letters lower case.
    std::wstring normalise(const std::wstring& text) const;

    // Checks every line and then the whole program; true when no error was stored.
    bool check(const std::wstring& text, ParserStatus& status) const;
    // The same with a grammar built beforehand, bound to the run state of the check; a caller
    // that checks many texts can reset that state and keep the grammar.
    bool check(const std::wstring& text, Grammar& grammar) const;
};
