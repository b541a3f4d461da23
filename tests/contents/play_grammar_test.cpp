// The music macro language check: what matches, what stores the MML message, and how the
// "=expression;" arguments reach the line grammar.
#include "check_bench.h"

namespace {

struct PlayCase {
    const wchar_t* text;
    bool matches;
};

const PlayCase playCases[] = {
    {L"", true},
    {L"cdefgab", true},
    {L"c+.", true},
    {L"c#4.", true},
    {L"c-8..", true},
    {L"o4c", true},
    {L"t120l8o5c;d;e", true},
    {L"@1v10s0m3000", true},
    {L"r", true},
    {L"r8.", true},
    {L"r.", true},
    {L"r..4", false}, // dots alone are the length: the 4 is left over
    {L"n36", true},
    {L"n36 4.", true}, // a second number after a blank is the length of N
    {L"n36.", true},
    {L"c d e", true},
    {L"\tc\td ", true},
    {L"o 4", true},
    {L"c;", true},
    {L"c; d;", true},
    {L"c4294967295", true},
    {L"c000000000004", true}, // the value counts, not the number of digits
    {L"c;;d", false},
    {L";c", false},
    {L";", false},
    {L"t1 20", false},
    {L"h", false},
    {L"o4>c", false},
    {L"c+-", false},
    {L"x", false},
    {L"c4294967296", false}, // too large for a number: the digits are left over
    {L"o99999999999", false},
    {L"v=", false},
    {L"cあ", false},
};

} // namespace

TEST(PlayGrammar, TextsMatchOrStoreOneMessageWithTheWholeTextUpperCased)
{
    for (const PlayCase& c : playCases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        CheckBench bench;
        bench.expectVerdict(checkPlay, c.text, c.matches, 5, L"MMLエラー");
    }
}

TEST(PlayGrammar, MessageUpperCasesOnlyAsciiLetters)
{
    CheckBench bench;
    bench.run(checkPlay, L"c;;dあｂ");
    EXPECT_EQ(bench.errors(), (std::vector<ExpectedMessage>{{5, L"MMLエラー[C;;Dあｂ]"}}));
}

namespace {

struct ExpressionCase {
    const wchar_t* text;
    bool matches;
    bool registersA; // the variable a is registered as read, "num_value"
};

const ExpressionCase expressionCases[] = {
    {L"r=x;", true, false},
    {L"n=x;.", true, false},
    {L"o=a;", true, true},
    {L"o = a ;c", true, true},
    {L"t=a*2+1;;c", true, true}, // the argument's own ";" and then the separator
    {L"t=a;;;c", false, true},
    {L"o=a", false, true}, // no closing ";": "o" is taken alone and the parse stops at "="
    {L"o=;", false, false},
    {L"c=a;", false, false}, // a note takes no expression
};

} // namespace

TEST(PlayGrammar, ExpressionArgumentsUseTheNumericExpressionRule)
{
    for (const ExpressionCase& c : expressionCases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        CheckBench bench;
        bench.expectVerdict(checkPlay, c.text, c.matches, 5, L"MMLエラー");
        std::vector<std::wstring> contexts;
        if (c.registersA)
            contexts.push_back(L"num_value");
        EXPECT_EQ(bench.referenceContexts(L"a", L"a"), contexts);
    }
}

TEST(PlayGrammar, OperatorWithoutOperandInAnArgumentFailsTheLineWithoutMmlMessage)
{
    for (const wchar_t* text : {L"v=a+;", L"c o=1*;", L"l=(a and);"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        CheckBench bench;
        EXPECT_TRUE(bench.run(checkPlay, text).lineFailed);
        EXPECT_TRUE(bench.errors().empty());
    }
}
