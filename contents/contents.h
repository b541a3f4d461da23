// Checks of the contents of string literals and DATA items.
#pragma once
#include "checker/parser_status.h"
#include "grammar/rules.h"

#include <string>

// Checks a string body or DATA item as PLAY, TALK, hexadecimal or decimal text, as the
// statement being parsed and the line ranges of the options ask; `rule` is the numeric
// expression rule for numbers written inside music and speech strings.
bool checkStringContents(const std::wstring& text, ParserStatus& status, const Rule& rule);

// Checks a text as music macro language; "=expression;" arguments are parsed with `rule`.
// An expectation failure inside such an expression is not caught: it fails the whole line.
bool checkPlay(const std::wstring& text, ParserStatus& status, const Rule& rule);

// Checks a text as TALK speech; the text after ":" goes to checkPlay with `rule`.
bool checkTalk(const std::wstring& text, ParserStatus& status, const Rule& rule);
