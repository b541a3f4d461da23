// Screen, graphics and sound statements.
#pragma once
#include "grammar/rules.h"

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
};
