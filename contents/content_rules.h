// The rules of the music and speech grammars. Rules refer to each other by address: never
// copied or moved.
#pragma once
#include "rule_model/rules.h"

struct PlayRules {
    PlayRules() = default;
    PlayRules(const PlayRules&) = delete;
    PlayRules& operator=(const PlayRules&) = delete;

    Rule mml_arg;
    Rule mml_length;
    Rule mml_simple_at;
    Rule mml_simple_o;
    Rule mml_simple_t;
    Rule mml_simple_l;
    Rule mml_simple_v;
    Rule mml_simple_s;
    Rule mml_simple_m;
    Rule mml_rest;
    Rule mml_n;
    Rule mml_note;
    Rule mml_command;
    Rule mml_string;
};

struct TalkRules {
    TalkRules() = default;
    TalkRules(const TalkRules&) = delete;
    TalkRules& operator=(const TalkRules&) = delete;

    Rule talk_voice;
    Rule talk_digit;
    Rule talk_tail;
    LexemeRule talk_syllable;
    Rule talk_marked_syllable;
    Rule talk_phrase;
    Rule talk_sentence;
};

// "=expression;" arguments are parsed with `expression`.
void definePlayRules(PlayRules& r, const Rule& expression);
// The music after ":" is checked with `play`.
void defineTalkRules(TalkRules& r, ParserStatus& status, const PlayRules& play);

// The checks over rules built beforehand; as checkPlay and checkTalk with a rule.
bool checkPlay(const std::wstring& text, ParserStatus& status, const PlayRules& rules);
bool checkTalk(const std::wstring& text, ParserStatus& status, const TalkRules& rules);
