#include "grammar/grammar.h"

#include <cwchar>

namespace {

namespace sw = boost::spirit::standard_wide;

bool isOneOf(wchar_t c, const wchar_t* set) { return c != L'\0' && std::wcschr(set, c) != nullptr; }

bool isGraphicChar(wchar_t c)
{
    return isOneOf(c, L"月火水木金土日年円時分秒百千万π┻┳┫┣╋┃━┏┓┗┛×大中小▲▼★◆○●");
}

bool isJapanesePunctuation(wchar_t c) { return isOneOf(c, L"「」、。・゛゜ー"); }

// ゎ ゐ ゑ and ヮ ヰ ヱ have no code on the machine.
bool isHiragana(wchar_t c) { return c >= L'\u3041' && c <= L'\u3093' && !isOneOf(c, L"\u308E\u3090\u3091"); }

bool isKatakana(wchar_t c) { return c >= L'\u30A1' && c <= L'\u30F4' && !isOneOf(c, L"\u30EE\u30F0\u30F1"); }

bool isHalfwidthKana(wchar_t c) { return c >= L'\uFF61' && c <= L'\uFF9F'; }

// The blank and the ASCII symbols; the backquote is not among them.
bool isAsciiSymbol(wchar_t c)
{
    return (c >= 0x20 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x5F) ||
           (c >= 0x7B && c <= 0x7E);
}

} // namespace

void defineCharacterClasses(Grammar& g)
{
    g.graphic_char = charTest(isGraphicChar);
    g.jp_punct = charTest(isJapanesePunctuation);
    g.hiragana = charTest(isHiragana);
    g.katakana = charTest(isKatakana);
    g.halfwidth_kana = charTest(isHalfwidthKana);
    g.printable_char %= charTest(isAsciiSymbol) | sw::alpha | sw::digit | g.graphic_char | g.jp_punct |
                        g.hiragana | g.katakana | g.halfwidth_kana;
}
