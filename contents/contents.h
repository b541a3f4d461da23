// Checks of the contents of string literals and DATA items.
#pragma once
#include "run_state/parser_status.h"
#include "contents/content_rules.h"
#include "rule_model/rules.h"

#include <string>

// The music and speech grammars of one check, built once and bound to its run state and to
// the numeric expression rule of its line grammar.
struct ContentGrammars {
    ContentGrammars(ParserStatus& status, const Rule& expression);
    ContentGrammars(const ContentGrammars&) = delete;
    ContentGrammars& operator=(const ContentGrammars&) = delete;

    ParserStatus& status;
    PlayRules play;
    TalkRules talk;
};

// checkStringContents over the grammars of the check.
bool checkStringContents(const std::wstring& text, const ContentGrammars& grammars);

// Checks a string body or DATA item as PLAY, TALK, hexadecimal or decimal text, as the
// statement being parsed and the line ranges of the options ask; `rule` is the numeric
// expression rule for numbers written inside music and speech strings.
bool checkStringContents(const std::wstring& text, ParserStatus& status, const Rule& rule);

// Checks a text as music macro language; "=expression;" arguments are parsed with `rule`.
// An expectation failure inside such an expression is not caught: it fails the whole line.
bool checkPlay(const std::wstring& text, ParserStatus& status, const Rule& rule);

// Checks a text as TALK speech; the text after ":" goes to checkPlay with `rule`.
bool checkTalk(const std::wstring& text, ParserStatus& status, const Rule& rule);
