/*
 * Builds the music grammar upwards, from arguments and lengths through single commands to a whole
 * string, and matches a text against that last rule. A text that does not match stores an error of
 * kind 5 and yields false. Numbers are tested for form only, so t9999 passes just as t120 does.
 */
#include "contents/contents.h"
#include "contents/content_error.h"
#include "contents/content_rules.h"

namespace {

const wchar_t* const mmlErrorFormat = L"MMLエラー[%1%]";

} // namespace

void definePlayRules(PlayRules& r, const Rule& expression)
{
    // qi::uint_ takes digits without blanks and does not match a value above 32 bits.
    r.mml_arg = qi::uint_ | (qi::lit(L'=') >> expression >> qi::lit(L';'));
    r.mml_length = (qi::uint_ >> *qi::lit(L'.')) | +qi::lit(L'.');
    r.mml_simple_at = qi::lit(L'@') >> -r.mml_arg;
    r.mml_simple_o = qi::lit(L'o') >> -r.mml_arg;
    r.mml_simple_t = qi::lit(L't') >> -r.mml_arg;
    r.mml_simple_l = qi::lit(L'l') >> -r.mml_arg;
    r.mml_simple_v = qi::lit(L'v') >> -r.mml_arg;
    r.mml_simple_s = qi::lit(L's') >> -r.mml_arg;
    r.mml_simple_m = qi::lit(L'm') >> -r.mml_arg;
    // The length form is tried first, so r4. keeps its dot; r=8; fails as a length and falls to
    // the argument form.
    r.mml_rest = qi::lit(L'r') >> -(r.mml_length | r.mml_arg);
    r.mml_n = qi::lit(L'n') >> -r.mml_arg >> -r.mml_length;
    // c+8. is read as letter, sign, length and dot; c=8; stops at the equals sign, since a note
    // takes no expression.
    r.mml_note = (qi::lit(L'c') | qi::lit(L'd') | qi::lit(L'e') | qi::lit(L'f') | qi::lit(L'g') |
                  qi::lit(L'a') | qi::lit(L'b')) >>
                 -(qi::lit(L'+') | qi::lit(L'-') | qi::lit(L'#')) >> -qi::uint_ >> *qi::lit(L'.');
    r.mml_command = r.mml_note | r.mml_simple_at | r.mml_simple_o | r.mml_simple_t | r.mml_simple_l |
                    r.mml_rest | r.mml_simple_v | r.mml_simple_s | r.mml_simple_m | r.mml_n;
    r.mml_string = *(r.mml_command >> -qi::lit(L';'));
}

bool checkPlay(const std::wstring& text, ParserStatus& status, const PlayRules& rules)
{
    if (matchWhole(text, rules.mml_string))
        return true;
    storeContentError(status, 5, mmlErrorFormat, text);
    return false;
}

bool checkPlay(const std::wstring& text, ParserStatus& status, const Rule& rule)
{
    PlayRules rules;
    definePlayRules(rules, rule);
    return checkPlay(text, status, rules);
}
