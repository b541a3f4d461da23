// Screen, graphics and sound statements.
#pragma once
#include "rule_model/rules.h"

struct ScreenRules {
    Rule st_width;
    Rule st_talk;
    Rule st_sound;
    Rule st_screen;
    Rule st_roll;
    Rule st_put_at;
    Rule st_pset;
    Rule st_preset;
    Rule st_play;
    Rule st_palet;
    Rule st_paint;
    Rule st_locate;
    Rule st_line;
    Rule st_kanji;
    Rule st_get_at;
    Rule st_console;
    Rule st_color;
    Rule st_clear;
    Rule st_circle;
    Rule st_bgm;

    // The coordinate pair of the graphics statements.
    Rule coord;
    // PLAY and TALK with their flag actions; st_play and st_talk run them under a guard
    // that clears the flag however the statement is left.
    Rule play_body;
    Rule talk_body;
};

// Runs `subject` and sets `flag` to false when it is left: matched, failed or aborted by an
// expectation failure, so that no later statement or line sees the flag set.
struct FlagScopeParser : qi::primitive_parser<FlagScopeParser> {
    bool* flag = nullptr;
    const Rule* subject = nullptr;

    template <typename Context, typename It>
    struct attribute {
        typedef boost::spirit::unused_type type;
    };

    template <typename It, typename Context, typename Skipper, typename Attribute>
    bool parse(It& first, const It& last, Context& context, const Skipper& skipper, Attribute&) const
    {
        struct ClearOnExit {
            bool* flag;
            ~ClearOnExit() { *flag = false; }
        } clear{flag};
        return subject->parse(first, last, context, skipper, boost::spirit::unused);
    }

    template <typename Context>
    boost::spirit::info what(Context&) const { return boost::spirit::info("flag scope"); }
};
using FlagScopeTerminal = boost::proto::terminal<FlagScopeParser>::type;
FlagScopeTerminal clearingOnExit(bool& flag, const Rule& subject);
