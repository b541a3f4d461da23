// Names, numbers, line numbers and the character classes, as the line grammar defines them.
#include "grammar/grammar.h"
#include "tests/grammar/grammar_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs single grammar rules over short texts and checks how much each one takes, what it leaves
// and, in some tests, the value it yields. Most tests make a Built, which owns a status and a
// finished grammar, and pass a table of prefixes to expectPrefixes. Others attach an action to a
// rule to catch its value in a local variable. status must stay declared before g, because members
// are initialised in that order and g is constructed from it.
struct Built {
    ParserStatus status;
    Grammar g{status};
    Built() { buildGrammar(g); }
};

// rest is the text left after a match; it is not compared in rows where matched is false.
struct PrefixCase {
    std::wstring text;
    bool matched;
    std::wstring rest;
};

// A template, so that rules of different types can share it. A failed row does not stop the rows
// after it.
template <typename R>
void expectPrefixes(const R& rule, std::initializer_list<PrefixCase> cases)
{
    for (const PrefixCase& c : cases) {
        auto result = parsePrefix(rule, c.text);
        EXPECT_EQ(result.first, c.matched) << c.text;
        if (c.matched) {
            EXPECT_EQ(result.second, c.rest) << c.text;
        }
    }
}

} // namespace

// The name ends where an operator word would begin: "bandit" gives b and leaves "andit". That
// check does not apply to the first character, so "order" is a whole name, and blanks break up the
// word, so "a o r b" is one too. Blanks do not count towards the five characters.
TEST(Names, NumericNameHasUpToFiveCharactersAndStopsBeforeOperatorWords)
{
    Built b;
    expectPrefixes(b.g.num_var, {
        {L"a b", true, L""},
        {L"abcdef", true, L"f"},
        {L"a1b2c3", true, L"3"},
        {L"bandit", true, L"andit"},
        {L"a and b", true, L" and b"},
        {L"aandb", true, L"andb"},
        {L"a o r b", true, L""},
        {L"for", true, L"or"},
        {L"order", true, L""},
        {L"amodb", true, L"modb"},
        {L"1a", false, L""},
        {L"$", false, L""},
    });
}

// Operator words do not end a string name, so "and$" matches whole. "abcdef$" fails outright
// instead of matching a part, since the dollar does not follow the fifth character.
TEST(Names, StringNameNeedsItsDollarAfterAtMostFiveCharacters)
{
    Built b;
    expectPrefixes(b.g.str_var, {
        {L"a$", true, L""},
        {L"a b $x", true, L"x"},
        {L"abcde$", true, L""},
        {L"abcdef$", false, L""},
        {L"and$", true, L""},
        {L"mod$", true, L""},
        {L"a", false, L""},
    });
}

TEST(Names, RawTextOfANameKeepsItsInnerBlanks)
{
    Built b;
    std::wstring seen;
    // The parentheses around the lambda are required: two opening square brackets in a row would
    // start a C++ attribute. The unused parameters take the context and the pass flag that Qi
    // hands to an action.
    Rule r = b.g.num_var[([&](const std::wstring& t, qi::unused_type, qi::unused_type) { seen = t; })];
    EXPECT_TRUE(parsePrefix(r, L"  a b c").first);
    EXPECT_EQ(seen, L"a b c");
}

// An exponent counts only with digits after it, so "1e" matches as 1 and leaves the e. The sign
// belongs to the constant, and a second decimal point ends it.
TEST(Numbers, DecimalConstantsMayHoldBlanks)
{
    Built b;
    expectPrefixes(b.g.number, {
        {L"12", true, L""},
        {L"1 2", true, L""},
        {L"1.5", true, L""},
        {L"1 . 5", true, L""},
        {L".5", true, L""},
        {L"5.", true, L""},
        {L".", false, L""},
        {L"1.2.3", true, L".3"},
        {L"1e5", true, L""},
        {L"1 e 5", true, L""},
        {L"1e+5", true, L""},
        {L"1e-5", true, L""},
        {L".5e3", true, L""},
        {L"5.e3", true, L""},
        {L"1e", true, L"e"},
        {L"1d5", true, L"d5"},
        {L"-5", true, L""},
        {L"+5", true, L""},
        {L"- 5", true, L""},
    });
}

// Blanks may stand between the digits but not between & and h. In "&h1eqv 2" the e could be a
// digit, yet it is left because it starts EQV; "&hand" fails because no digit remains before AND.
TEST(Numbers, HexadecimalConstantsLeaveTheFirstLetterOfAndOrEqv)
{
    Built b;
    expectPrefixes(b.g.hex_number, {
        {L"&h1f", true, L""},
        {L"&h 1 f", true, L""},
        {L"& h1f", false, L""},
        {L"&hffand 1", true, L"and 1"},
        {L"&h1eqv 2", true, L"eqv 2"},
        {L"&hand", false, L""},
        {L"&h", false, L""},
        {L"&hg", false, L""},
    });
}

// 4294967295 is the largest value that fits. One more makes the rule fail instead of wrapping
// round or matching fewer digits.
TEST(LineNumbers, ThirtyTwoBitsWithoutBlanksOrSign)
{
    Built b;
    unsigned value = 0;
    Rule r = b.g.line_number[([&](unsigned n, qi::unused_type, qi::unused_type) { value = n; })];
    struct Case {
        std::wstring text;
        bool matched;
        unsigned value;
        std::wstring rest;
    } cases[] = {
        {L"0", true, 0, L""},
        {L"007", true, 7, L""},
        {L"  100", true, 100, L""},
        {L"4294967295", true, 4294967295u, L""},
        {L"1 00", true, 1, L" 00"},
        {L"4294967296", false, 0, L""},
        {L"99999999999", false, 0, L""},
        {L"+10", false, 0, L""},
    };
    for (const Case& c : cases) {
        // No row expects 12345, so a match that never ran the action would be noticed.
        value = 12345;
        auto result = parsePrefix(r, c.text);
        EXPECT_EQ(result.first, c.matched) << c.text;
        if (c.matched) {
            EXPECT_EQ(value, c.value) << c.text;
            EXPECT_EQ(result.second, c.rest) << c.text;
        }
    }
}

// basicLine is signed: 3000000000 - 4294967296 = -1294967296. The remark sign is there because a
// number alone is not a complete line.
TEST(LineNumbers, ValuesAboveTheSignedRangeArriveWithTheirThirtyTwoBits)
{
    ParserStatus status;
    Grammar g(status);
    buildGrammar(g);
    EXPECT_TRUE(matchWhole(L"3000000000 '", g.program_line));
    EXPECT_EQ(status.position.basicLine, -1294967296);
}

TEST(CharacterClasses, PrintableCharactersOfTheMachine)
{
    Built b;
    struct Case {
        wchar_t c;
        bool printable;
    } cases[] = {
        {L' ', true},      {L'!', true},      {L'~', true},      {L'"', true},      {L'a', true},
        {L'Z', true},      {L'0', true},      {L'`', false},     {L'\t', false},    {L'\0', false},
        {L'\x7f', false},  {L'\x1f', false},  {L'月', true},     {L'π', true},      {L'●', true},
        {L'×', true},      {L'「', true},     {L'ー', true},     {L'を', true},     {L'ぁ', true},
        {L'ん', true},     {L'ぽ', true},     {L'ゎ', false},    {L'ゐ', false},    {L'ゑ', false},
        {L'ゔ', false},    {L'ヲ', true},     {L'ヴ', true},     {L'ヮ', false},    {L'ヰ', false},
        {L'ヱ', false},    {L'ヵ', false},    {L'ヶ', false},    {L'ゝ', false},    {L'々', false},
        {L'\uFF61', true}, {L'\uFF70', true}, {L'\uFF9F', true}, {L'\uFFA0', false}, {L'曜', false},
        {L'\uFF40', false}, {L'\u3000', false}, {L'\uFFFD', false},
    };
    for (const Case& c : cases) {
        std::wstring text(1, c.c);
        Iterator first = text.cbegin();
        // Parsed without a skipper, otherwise the blank could be skipped before the rule saw it.
        bool matched = qi::parse(first, text.cend(), b.g.printable_char);
        EXPECT_EQ(matched && first == text.cend(), c.printable) << std::hex << int(c.c);
    }
}

TEST(CharacterClasses, ClassRulesYieldTheCharacterAndNeverSkip)
{
    Built b;
    wchar_t seen = 0;
    CharRule r;
    // %= passes the matched character on as the attribute of r, which is how it reaches seen.
    r %= b.g.printable_char;
    Iterator first;
    std::wstring text = L" 月";
    first = text.cbegin();
    EXPECT_TRUE(qi::parse(first, text.cend(), r, seen));
    // A rule that skipped blanks would yield 月 here and leave nothing over.
    EXPECT_EQ(seen, L' ');
    EXPECT_EQ(std::wstring(first, text.cend()), L"月");
}
