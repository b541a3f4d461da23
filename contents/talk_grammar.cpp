#include "contents/contents.h"
#include "contents/content_error.h"
#include "contents/content_rules.h"

#include <array>

namespace {

namespace sw = boost::spirit::standard_wide;

const wchar_t* const talkErrorFormat = L"TALK文エラー[%1%]";

// Tried in this order; no syllable begins with one listed before it.
const std::array<const wchar_t*, 122> syllables = {
    L"kya", L"kyu", L"kye", L"kyo", L"sya", L"syu", L"sye", L"syo", L"cya", L"cyu", L"cye",
    L"cyo", L"nya", L"nyu", L"nye", L"nyo", L"hya", L"hyu", L"hye", L"hyo", L"mya", L"myu",
    L"mye", L"myo", L"rya", L"ryu", L"rye", L"ryo", L"gya", L"gyu", L"gye", L"gyo", L"zya",
    L"zyu", L"zye", L"zyo", L"bya", L"byu", L"bye", L"byo", L"pya", L"pyu", L"pye", L"pyo",
    L"ka",  L"ki",  L"ku",  L"ke",  L"ko",  L"sa",  L"si",  L"su",  L"se",  L"so",  L"ta",
    L"ci",  L"cu",  L"te",  L"to",  L"na",  L"ni",  L"nu",  L"ne",  L"no",  L"ha",  L"hi",
    L"hu",  L"he",  L"ho",  L"ma",  L"mi",  L"mu",  L"me",  L"mo",  L"ya",  L"yu",  L"yo",
    L"ra",  L"ri",  L"ru",  L"re",  L"ro",  L"wa",  L"ga",  L"gi",  L"gu",  L"ge",  L"go",
    L"za",  L"zi",  L"zu",  L"ze",  L"zo",  L"da",  L"di",  L"du",  L"de",  L"do",  L"ba",
    L"bi",  L"bu",  L"be",  L"bo",  L"pa",  L"pi",  L"pu",  L"pe",  L"po",  L"fa",  L"fi",
    L"fu",  L"fe",  L"fo",  L"ti",  L"tu",  L"x",   L"q",   L"a",   L"i",   L"u",   L"e",
    L"o",
};

// One syllable of the list, its letters standing together; yields the syllable.
struct SyllableParser : qi::primitive_parser<SyllableParser> {
    template <typename Context, typename It>
    struct attribute {
        typedef std::wstring type;
    };

    template <typename It, typename Context, typename Skipper, typename Attribute>
    bool parse(It& first, const It& last, Context&, const Skipper& skipper, Attribute& attr) const
    {
        qi::skip_over(first, last, skipper);
        for (const wchar_t* syllable : syllables) {
            It it = first;
            const wchar_t* s = syllable;
            while (*s && it != last && *it == *s) {
                ++it;
                ++s;
            }
            if (!*s) {
                boost::spirit::traits::assign_to(std::wstring(syllable), attr);
                first = it;
                return true;
            }
        }
        return false;
    }

    template <typename Context>
    boost::spirit::info what(Context&) const { return boost::spirit::info("syllable"); }
};
using SyllableTerminal = boost::proto::terminal<SyllableParser>::type;

// Checks the music after ":" with the grammar built beside the speech grammar.
struct PlayCheckAction {
    ParserStatus* status;
    const PlayRules* play;

    template <typename Context>
    void operator()(const std::wstring& text, Context&, bool&) const { checkPlay(text, *status, *play); }
};

} // namespace

void defineTalkRules(TalkRules& r, ParserStatus& status, const PlayRules& play)
{
    r.talk_voice = qi::lit(L'm') | qi::lit(L'f');
    // Blanks are skipped before each digit, so no blank can stand in for one.
    r.talk_digit = qi::lit(L'1') | qi::lit(L'2') | qi::lit(L'3') | qi::lit(L'4') | qi::lit(L'5') |
                   qi::lit(L'6');
    r.talk_tail = r.talk_voice >> r.talk_digit >>
                  (qi::lit(L'0') | qi::lit(L'1') | qi::lit(L'2') | qi::lit(L'3') | qi::lit(L'4'));
    r.talk_syllable = SyllableTerminal{SyllableParser{}};
    r.talk_marked_syllable = -(qi::lit(L'^') || qi::lit(L'+')) >> r.talk_syllable >>
                             -(qi::lit(L'\'') ^ qi::lit(L'-')) >> -(qi::lit(L'*') ^ qi::lit(L'?'));
    r.talk_phrase = r.talk_marked_syllable >> *(-qi::lit(L'/') >> r.talk_marked_syllable);
    // The tail form is tried first and, once matched, is never given up for the phrase form.
    // The music after ":" is taken whole with its blanks dropped and checked on its own.
    r.talk_sentence =
        (r.talk_tail |
         (r.talk_voice >> -r.talk_digit >> -(qi::lit(L'+') | qi::lit(L'-') | qi::lit(L'#')) >> r.talk_phrase)) >>
        -(qi::lit(L'.') | qi::lit(L'?')) >>
        -(qi::lit(L':') > qi::as_wstring[*sw::char_][PlayCheckAction{&status, &play}]);
}

bool checkTalk(const std::wstring& text, ParserStatus& status, const TalkRules& rules)
{
    if (matchWhole(text, rules.talk_sentence))
        return true;
    storeContentError(status, 6, talkErrorFormat, text);
    return false;
}

bool checkTalk(const std::wstring& text, ParserStatus& status, const Rule& rule)
{
    const ContentGrammars grammars(status, rule);
    return checkTalk(text, status, grammars.talk);
}
