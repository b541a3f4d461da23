// Operands and expressions: where names and numbers stop, the one prefix sign, the operator
// chains, the string comparison, string literals, and the registrations that operands leave
// behind, also from alternatives that failed later.
#include "grammar/grammar.h"
#include "grammar/parse_line.h"
#include "tests/grammar/grammar_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

// A name holds at most five characters and ends where a reserved word begins, so "bandit" reads as
// B AND IT. The first letter is taken without that check, which is why "order" and "and$" are
// names. A blank inside the word hides it: "a o r b" is the one variable AORB, while "a and b"
// keeps its operator.
TEST(Expressions, NamesStopBeforeReservedWordsAndKeepInnerBlanks)
{
    // Match means that the whole text was consumed. "abcdef" gives NoMatch because the name stops
    // after ABCDE and the F is left over, not because nothing was read.
    const OutcomeCase cases[] = {
        {L"a b", Top::Num, Outcome::Match},
        {L"abcde", Top::Num, Outcome::Match},
        {L"abcdef", Top::Num, Outcome::NoMatch},
        {L"bandit", Top::Num, Outcome::Match},
        {L"a and b", Top::Num, Outcome::Match},
        {L"aandb", Top::Num, Outcome::Match},
        {L"a andb", Top::Num, Outcome::Match},
        {L"a o r b", Top::Num, Outcome::Match},
        {L"order", Top::Num, Outcome::Match},
        {L"amodb", Top::Num, Outcome::Match},
        {L"a m o d b", Top::Num, Outcome::Match},
        // "for" is F followed by OR, which then needs a comparison behind it.
        {L"for", Top::Num, Outcome::Kind1},
        {L"ab cde$", Top::Str, Outcome::Match},
        {L"abcdef$", Top::Str, Outcome::NoMatch},
        {L"and$", Top::Str, Outcome::Match},
    };
    expectOutcomes(cases);
}

// Names are stored blank-free, and an array element carries "()" whatever its subscripts are, so A
// and A() stay separate variables. In "n (i, len(a$ (j)))" the array, its subscript, the argument
// of LEN and that argument's own subscript each leave an entry.
TEST(Expressions, NamesAreRegisteredWithoutTheirBlanks)
{
    struct Case {
        const wchar_t* text;
        Top top;
        std::set<NameUse> read;
    } const cases[] = {
        {L"a b", Top::Num, {{L"ab", L"num_value"}}},
        {L"bandit", Top::Num, {{L"b", L"num_value"}, {L"it", L"num_value"}}},
        {L"a o r b", Top::Num, {{L"aorb", L"num_value"}}},
        {L"abcdef", Top::Num, {{L"abcde", L"num_value"}}},
        {L"a m o d b", Top::Num, {{L"amodb", L"num_value"}}},
        {L"amodb", Top::Num, {{L"a", L"num_value"}, {L"b", L"num_value"}}},
        {L"c ount $", Top::Str, {{L"count$", L"str_value"}}},
        {L"a (1, 2)", Top::Any, {{L"a()", L"num_value"}}},
        {L"n (i, len(a$ (j)))", Top::Num,
         {{L"n()", L"num_value"}, {L"i", L"num_value"}, {L"a$()", L"str_value"}, {L"j", L"num_value"}}},
        // Numbers, constants and calls register nothing themselves.
        {L"1+&hff+abs(2)", Top::Num, {}},
    };
    for (const Case& c : cases) {
        ParserStatus status = freshStatus();
        // The outcome is dropped on purpose: "abcdef" does not match as a whole, yet the ABCDE it
        // read must still be registered.
        matchExpression(c.text, c.top, status);
        EXPECT_EQ(readNames(status), c.read) << narrow(c.text);
        EXPECT_TRUE(assignedNames(status).empty()) << narrow(c.text);
    }
}

// Blanks may stand between digits, point and exponent, and after "&h", but not between "&" and
// "h". Hex digits also give way to reserved words: "&hffand 1" is &HFF AND 1 although A is a hex
// digit, and "&h1eqv 2" is &H1 EQV 2. "&hand" fails because AND leaves no digit for the constant.
// An exponent letter without digits, as in "1e", stays unread and the whole text does not match.
TEST(Expressions, NumbersTakeBlanksBetweenTheirCharactersButConstantsDoNot)
{
    const OutcomeCase cases[] = {
        {L"1 2", Top::Num, Outcome::Match},
        {L"1 . 5", Top::Num, Outcome::Match},
        {L"1 e 5", Top::Num, Outcome::Match},
        {L". 5", Top::Num, Outcome::Match},
        {L"5.", Top::Num, Outcome::Match},
        {L".5e3", Top::Num, Outcome::Match},
        {L"5.e3", Top::Num, Outcome::Match},
        {L"1e+5", Top::Num, Outcome::Match},
        {L"1e-5", Top::Num, Outcome::Match},
        {L".", Top::Num, Outcome::NoMatch},
        {L"1.2.3", Top::Num, Outcome::NoMatch},
        {L"1e", Top::Num, Outcome::NoMatch},
        {L"1d5", Top::Num, Outcome::NoMatch},
        {L"&h 1 f", Top::Num, Outcome::Match},
        {L"& h1f", Top::Num, Outcome::NoMatch},
        {L"&h", Top::Num, Outcome::NoMatch},
        {L"&hffand 1", Top::Num, Outcome::Match},
        {L"&h1eqv 2", Top::Num, Outcome::Match},
        {L"&hand", Top::Num, Outcome::NoMatch},
        // A blank inside an operator or keyword splits it.
        {L"a <> b", Top::Num, Outcome::Match},
        {L"a < > b", Top::Num, Outcome::Kind1},
        {L"a< >b", Top::Any, Outcome::Kind1},
        {L"a >< b", Top::Num, Outcome::Match},
        // A blank inside NOT makes it part of a name: the variable NOTA.
        {L"n ot a", Top::Num, Outcome::Match},
    };
    expectOutcomes(cases);
}

// After an operator one sign may precede the operand, so "a--b" is A minus -B, while the third
// sign in "a---b" finds no operand and gives Kind1. With no operator before it, "--a" is an
// ordinary NoMatch. A plus sign goes with a number but not with a variable: "+5" and "a-+1" match,
// "+a" does not.
TEST(Expressions, OnePrefixSignOrNotBindsToOneOperand)
{
    const OutcomeCase cases[] = {
        {L"a--b", Top::Num, Outcome::Match},
        {L"a*-b", Top::Num, Outcome::Match},
        {L"-a^2", Top::Num, Outcome::Match},
        {L"a-+1", Top::Num, Outcome::Match},
        {L"+5", Top::Num, Outcome::Match},
        {L"- 5", Top::Num, Outcome::Match},
        {L"-(a)", Top::Num, Outcome::Match},
        {L"a---b", Top::Num, Outcome::Kind1},
        {L"+a", Top::Num, Outcome::NoMatch},
        {L"--a", Top::Num, Outcome::NoMatch},
        {L"not a and b", Top::Num, Outcome::Match},
        {L"not a=b", Top::Num, Outcome::Match},
        {L"nota", Top::Num, Outcome::Match},
        {L"not (a=b)", Top::Num, Outcome::Match},
        {L"not -a", Top::Num, Outcome::Match},
        {L"not", Top::Num, Outcome::Match},
        {L"a\\b mod c^d/e*f", Top::Num, Outcome::Match},
    };
    expectOutcomes(cases);
}

// Once an operator has been read, a missing or wrongly typed operand gives Kind1, and no other
// alternative is tried. So "a$=" under Top::Num does not fall back to reading the numeric A, and
// "a$+b" fails because "+" after a string demands another string. A missing ")" alone gives
// NoMatch.
TEST(Expressions, AnOperatorWithoutItsOperandFailsTheWholeParse)
{
    const OutcomeCase cases[] = {
        {L"a+", Top::Num, Outcome::Kind1},
        {L"a*/b", Top::Num, Outcome::Kind1},
        {L"a and", Top::Num, Outcome::Kind1},
        {L"a=", Top::Logic, Outcome::Kind1},
        {L"a mod", Top::Num, Outcome::Kind1},
        {L"a$=", Top::Num, Outcome::Kind1},
        {L"a$+", Top::Str, Outcome::Kind1},
        {L"a$+1", Top::Str, Outcome::Kind1},
        {L"a$+b", Top::Any, Outcome::Kind1},
        {L"a$=1", Top::Logic, Outcome::Kind1},
        // Even inside parentheses, where a missing ")" alone is an ordinary failure.
        {L"(a+", Top::Num, Outcome::Kind1},
        {L"(a", Top::Num, Outcome::NoMatch},
        {L"(a$", Top::Str, Outcome::NoMatch},
        {L"(a$+b$", Top::Str, Outcome::NoMatch},
        // A comparison behind an operand that ended the chain.
        {L"a=b or", Top::Num, Outcome::Kind1},
    };
    expectOutcomes(cases);
}

// Numeric comparisons chain, so "a=b=c" is one expression, but strings compare once: in "a$=b$=c$"
// the second "=" is left over and the result is NoMatch. Parentheses turn a string comparison into
// a numeric operand, which is why "(a$=b$)=0" matches. Top::Any accepts "(a$=b$)" but not the bare
// "a$=b$", where the string expression ends before "=".
TEST(Expressions, RelationalChainsAndTheSingleStringComparison)
{
    const OutcomeCase cases[] = {
        {L"a=b=c", Top::Num, Outcome::Match},
        {L"a<b<c", Top::Logic, Outcome::Match},
        {L"a<>b", Top::Num, Outcome::Match},
        {L"a><b", Top::Num, Outcome::Match},
        {L"a<=b", Top::Num, Outcome::Match},
        {L"a=<b", Top::Num, Outcome::Match},
        {L"a>=b", Top::Num, Outcome::Match},
        {L"a=>b", Top::Num, Outcome::Match},
        {L"a+1>b*2=c", Top::Num, Outcome::Match},
        {L"a$=b$", Top::Logic, Outcome::Match},
        {L"a$<>\"x\"", Top::Num, Outcome::Match},
        {L"a$+b$<c$+\"d\"", Top::Num, Outcome::Match},
        {L"a$=b$=c$", Top::Logic, Outcome::NoMatch},
        {L"a$=b$ and c<d", Top::Logic, Outcome::Match},
        {L"a$=b$ or c$>d$", Top::Logic, Outcome::Match},
        {L"a$", Top::Num, Outcome::NoMatch},
        {L"(a$=b$)", Top::Num, Outcome::Match},
        {L"(a$=b$)=0", Top::Num, Outcome::Match},
        {L"a$=b$", Top::Any, Outcome::NoMatch},
        {L"(a$=b$)", Top::Any, Outcome::Match},
        {L"a$+b$", Top::Any, Outcome::Match},
        {L"a+b", Top::Any, Outcome::Match},
    };
    expectOutcomes(cases);
}

// The "(" after a name commits the parse to an element, so a missing subscript or ")" gives Kind1.
// Compare the plain parenthesis "(a", which is only a NoMatch.
TEST(Expressions, ArrayElementsRequireTheirSubscriptsOnceOpened)
{
    const OutcomeCase cases[] = {
        {L"a(1)", Top::Num, Outcome::Match},
        {L"a (i, 1)", Top::Num, Outcome::Match},
        {L"a(b(c(1)))", Top::Num, Outcome::Match},
        {L"a$(1,2,3,4,5)", Top::Str, Outcome::Match},
        {L"a(", Top::Num, Outcome::Kind1},
        {L"a()", Top::Num, Outcome::Kind1},
        {L"a(1,)", Top::Num, Outcome::Kind1},
        {L"a(1,2", Top::Num, Outcome::Kind1},
        {L"a$()", Top::Str, Outcome::Kind1},
        // Subscripts are numeric, also for a string array.
        {L"a$(b$)", Top::Str, Outcome::Kind1},
        {L"a$(\"x\")", Top::Str, Outcome::Kind1},
    };
    expectOutcomes(cases);
}

// The text comes back as typed, with inner blanks and without leading ones, unlike the registered
// name: "ab $ (1)" stays as it is here but would be registered as ab$(). What follows the variable
// is left in the rest, including the sixth letter of "abcdef".
TEST(Expressions, VarTextYieldsTheRawTextOfWhatItMatched)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* raw;
        const wchar_t* rest;
    } const cases[] = {
        {L"a (i, 1)", L"a (i, 1)", L""},
        {L"  a b", L"a b", L""},
        {L"a$", L"a$", L""},
        {L"ab $ (1)", L"ab $ (1)", L""},
        {L"a1,b", L"a1", L",b"},
        {L"abcdef", L"abcde", L"f"},
    };
    for (const Case& c : cases) {
        ParserStatus status = freshStatus();
        Grammar g(status);
        buildGrammar(g);
        const TextPrefix result = parseTextPrefix(g.var_text, c.text);
        EXPECT_TRUE(result.matched) << narrow(c.text);
        EXPECT_EQ(result.text, c.raw) << narrow(c.text);
        EXPECT_EQ(result.rest, c.rest) << narrow(c.text);
    }
    ParserStatus status = freshStatus();
    Grammar g(status);
    buildGrammar(g);
    // Numbers and string literals are operands but not variables, so var_text must refuse them.
    EXPECT_FALSE(matchWhole(L"1", g.var_text));
    EXPECT_FALSE(matchWhole(L"\"a\"", g.var_text));
}

// Registration happens while operands are read and is not undone when an alternative fails. For
// "x(a$)" the subscript is first tried as a string comparison, which registers a$, then as the
// number A, which stops at "$" where ")" is due. X() itself is missing from the set because its
// element never closed.
TEST(Expressions, FailedAlternativesLeaveTheirRegistrations)
{
    struct Case {
        const wchar_t* text;
        Top top;
        Outcome expected;
        std::set<NameUse> read;
    } const cases[] = {
        // The string comparison reads a$ and fails; the numeric form then reads a.
        {L"a$", Top::Num, Outcome::NoMatch, {{L"a$", L"str_value"}, {L"a", L"num_value"}}},
        {L"a$+b$", Top::Num, Outcome::NoMatch, {{L"a$", L"str_value"}, {L"b$", L"str_value"}, {L"a", L"num_value"}}},
        {L"not -a", Top::Num, Outcome::Match, {{L"not", L"num_value"}, {L"a", L"num_value"}}},
        {L"x(a$)", Top::Num, Outcome::Kind1, {{L"a$", L"str_value"}, {L"a", L"num_value"}}},
        {L"(a", Top::Num, Outcome::NoMatch, {{L"a", L"num_value"}}},
        // A reference to an element registers after it closed, so a broken one registers nothing
        // but what its subscripts read.
        {L"a(b", Top::Num, Outcome::Kind1, {{L"b", L"num_value"}}},
    };
    for (const Case& c : cases) {
        ParserStatus status = freshStatus();
        EXPECT_EQ(matchExpression(c.text, c.top, status), c.expected) << narrow(c.text);
        // The comparison is between sets, so a name that several alternatives read counts once and
        // the order of reading is not tested.
        EXPECT_EQ(readNames(status), c.read) << narrow(c.text);
    }
}

// Blanks right after the opening quote are dropped and those before the closing one stay. A colon
// or an apostrophe is ordinary text here, while a tab or a backquote ends the body and remains in
// the rest.
TEST(Expressions, StringBodiesKeepEveryCharacterUpToTheQuote)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* body;
        const wchar_t* rest;
    } const cases[] = {
        {L"\"  cde\"", L"cde", L"\""},
        {L"\"cde  \"", L"cde  ", L"\""},
        {L"\"\"", L"", L"\""},
        {L"\"a:b'c\"", L"a:b'c", L"\""},
        {L"\"abc", L"abc", L""},
        {L"\"a\tb\"", L"a", L"\tb\""},
        {L"\"a`b\"", L"a", L"`b\""},
        {L"\"ｱｲ月π★\"", L"ｱｲ月π★", L"\""},
    };
    for (const Case& c : cases) {
        ParserStatus status = freshStatus();
        Grammar g(status);
        buildGrammar(g);
        // The literal in front consumes the opening quote without adding to the result, so the
        // text is the body alone. The closing quote belongs to the enclosing rule and therefore
        // still shows in the rest.
        const TextPrefix result = parseTextPrefix(qi::lit(L'"') >> g.str_body, c.text);
        EXPECT_TRUE(result.matched) << narrow(c.text);
        EXPECT_EQ(result.text, c.body) << narrow(c.text);
        EXPECT_EQ(result.rest, c.rest) << narrow(c.text);
    }
}

// The closing quote is optional, so "abc without one matches. In the case with B behind the tab,
// the literal ends after A and the remainder spoils the match. A doubled quote is no escape: the
// first literal closes and the second is left over.
TEST(Expressions, StringLiteralsCloseAtTheirQuoteOrWhereTheBodyEnded)
{
    const OutcomeCase cases[] = {
        {L"\"abc\"", Top::Str, Outcome::Match},
        {L"\"abc", Top::Str, Outcome::Match},
        {L"\"a:b\"", Top::Str, Outcome::Match},
        {L"\"\"", Top::Str, Outcome::Match},
        // After a tab ends the body, a quote behind it still closes the literal.
        {L"\"a\t\"", Top::Str, Outcome::Match},
        {L"\"a\tb\"", Top::Str, Outcome::NoMatch},
        {L"\"a`\"", Top::Str, Outcome::NoMatch},
        {L"\"a\"+\"b\"", Top::Str, Outcome::Match},
        {L"a$+b$+c$", Top::Str, Outcome::Match},
        {L"(a$+\"x\")+b$", Top::Str, Outcome::Match},
        {L"\"abc", Top::Any, Outcome::Match},
        {L"\"a\"\"b\"", Top::Str, Outcome::NoMatch},
    };
    expectOutcomes(cases);
}

TEST(Expressions, EveryStringBodyIsCheckedAsItIsRead)
{
    struct Case {
        const wchar_t* text;
        Top top;
        // A vector, not a set: the number and order of the messages count, since a literal parsed
        // twice must report twice.
        std::vector<std::wstring> messages;
    } const cases[] = {
        // Blanks after the opening quote are not part of the checked text; later ones are.
        {L"\"  1g \"", Top::Str, {L"16進数エラー[1G ]"}},
        {L"\"  0a ff\"", Top::Str, {}},
        {L"\"\"", Top::Str, {}},
        {L"\"zz\"+\"12\"+\"y\"", Top::Str, {L"16進数エラー[ZZ]", L"16進数エラー[Y]"}},
        // Each parse of a literal checks it, also one that a failed alternative made.
        {L"(\"zz\")", Top::Num, {L"16進数エラー[ZZ]", L"16進数エラー[ZZ]"}},
    };
    for (const Case& c : cases) {
        ParserStatus status = freshStatus();
        // The content check depends on the current BASIC line lying in a range of its type.
        // Without this position and the range 10 to 10 below, no message would be stored.
        status.position.basicLine = 10;
        status.ranges[static_cast<int>(RangeType::Hex)].push_back(Range{10, 10});
        matchExpression(c.text, c.top, status);
        std::vector<std::wstring> messages;
        for (const Message& m : status.errors) {
            EXPECT_EQ(m.kind, 7) << narrow(c.text);
            messages.push_back(m.text);
        }
        EXPECT_EQ(messages, c.messages) << narrow(c.text);
    }
}

// With a Play range over the line, the content check parses the number after "=" with the
// expression grammar, so V is registered as a numeric read although it stands inside a string
// literal.
TEST(Expressions, NumbersInsideMusicStringsAreNumericExpressions)
{
    ParserStatus status = freshStatus();
    status.position.basicLine = 10;
    status.ranges[static_cast<int>(RangeType::Play)].push_back(Range{10, 10});
    EXPECT_EQ(matchExpression(L"\"o=v;c\"", Top::Str, status), Outcome::Match);
    EXPECT_TRUE(status.errors.empty());
    EXPECT_EQ(readNames(status), (std::set<NameUse>{{L"v", L"num_value"}}));
    // An operator without its operand there fails the whole line, as anywhere else.
    EXPECT_EQ(matchExpression(L"\"o=v+;c\"", Top::Str, status), Outcome::Kind1);
}

// Whole lines through the line grammar: the same expressions inside assignments and IF.
namespace {

// The unnamed namespace keeps this type apart from the different LineCase in data_io_test.cpp;
// without it the program would define one name in two ways.
struct LineCase {
    const wchar_t* line;
    int kind; // 0 accepted without message, 1 line syntax error, 2 one partial syntax error
    // Expected message text for kind 2 and null for the other kinds, so it may be compared only
    // after the kind is known.
    const wchar_t* partial;
};

} // namespace

// A Kind1 failure inside an expression rejects the line (kind 1), whereas an ordinary mismatch
// costs only a partial error that quotes the expression in capitals (kind 2): "x=a(" against
// "x=(a". The results can differ from those of the bare expression: "a< >b" is Kind1 alone but
// accepted as the right side of an assignment.
TEST(ExpressionLines, KindOfEachLine)
{
    const LineCase cases[] = {
        {L"10 x=a+", 1, nullptr},
        {L"10 x=a*/b", 1, nullptr},
        {L"10 x=a---b", 1, nullptr},
        {L"10 x=a and", 1, nullptr},
        {L"10 if a= then 20", 1, nullptr},
        {L"10 x=a--b", 0, nullptr},
        {L"10 x=a*-b", 0, nullptr},
        {L"10 x=-a^2", 0, nullptr},
        {L"10 x=a-+1", 0, nullptr},
        {L"10 x=+a", 2, L"部分シンタックスエラー[+A]"},
        {L"10 x=+5", 0, nullptr},
        {L"10 x=(a", 2, L"部分シンタックスエラー[(A]"},
        {L"10 x=a(", 1, nullptr},
        {L"10 x=a()", 1, nullptr},
        {L"10 x=a(1,)", 1, nullptr},
        {L"10 x=a=b=c", 0, nullptr},
        {L"10 if a<b<c then 20", 0, nullptr},
        {L"10 if a$=b$=c$ then 20", 2, L"部分シンタックスエラー[A$=B$=C$]"},
        {L"10 if a$=1 then 20", 1, nullptr},
        {L"10 x=not a and b", 0, nullptr},
        {L"10 x=not a=b", 0, nullptr},
        {L"10 x=nota", 0, nullptr},
        {L"10 x=amodb", 0, nullptr},
        {L"10 x=not -a", 0, nullptr},
        {L"10 x=a< >b", 0, nullptr},
        {L"10 x=a$", 2, L"部分シンタックスエラー[A$]"},
        {L"10 x=errx", 2, L"部分シンタックスエラー[ERRX]"},
        {L"10 x$=\"\"", 0, nullptr},
        {L"10 x$=a$+1", 1, nullptr},
        {L"10 x$=a$+b$+c$", 0, nullptr},
        {L"10 x=len(\"a:b\")", 0, nullptr},
        {L"10 if a$=\"then\" then 10", 0, nullptr},
        {L"10 x=a b+1 2", 0, nullptr},
    };
    for (const LineCase& c : cases) {
        ParserStatus status = freshStatus();
        int kind = lineKind(c.line, status);
        EXPECT_EQ(kind, c.kind) << narrow(c.line);
        // Both kinds must be 2 before the message is examined, because the partial text is null
        // otherwise. The size is asserted so that errors[0] exists; a failed assertion leaves the
        // test and skips the remaining cases.
        if (c.kind == 2 && kind == 2) {
            ASSERT_EQ(status.errors.size(), 1u) << narrow(c.line);
            EXPECT_EQ(status.errors[0].text, c.partial) << narrow(c.line);
            EXPECT_EQ(status.errors[0].position.basicLine, 10) << narrow(c.line);
        }
    }
}

TEST(ExpressionLines, OperandsRegisterWhatTheyRead)
{
    struct Case {
        const wchar_t* line;
        std::set<NameUse> read;
    } const cases[] = {
        {L"10 x=a$", {{L"a$", L"str_value"}, {L"a", L"num_value"}}},
        {L"10 x=not -a", {{L"not", L"num_value"}, {L"a", L"num_value"}}},
        {L"10 x=a b(i)+c", {{L"ab()", L"num_value"}, {L"i", L"num_value"}, {L"c", L"num_value"}}},
        {L"10 if a$=b$ then 20", {{L"a$", L"str_value"}, {L"b$", L"str_value"}}},
    };
    for (const Case& c : cases) {
        ParserStatus status = freshStatus();
        // The kind is ignored here: "10 x=a$" ends in a partial error, yet both of its reads, a$
        // and then A, have to remain.
        lineKind(c.line, status);
        EXPECT_EQ(readNames(status), c.read) << narrow(c.line);
    }
}
