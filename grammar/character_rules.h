// The character classes of the machine's character set.
#pragma once
#include "rule_model/rules.h"

struct CharacterRules {
    CharRule graphic_char;
    CharRule jp_punct;
    CharRule hiragana;
    CharRule katakana;
    CharRule halfwidth_kana;
    CharRule printable_char;
};
