// Built-in functions: each call form with fitting and unfitting arguments, which mismatches
// fail the whole parse and which fall back to reading the keyword as a name.
#include "grammar/grammar.h"
#include "grammar/parse_line.h"
#include "tests/grammar/grammar_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

// Tables of BASIC text are parsed row by row, and the result is compared with the value stored in
// the row. The first four tests match a bare expression, the first of them against the numeric or
// string rule named by its Top value, and the last two send a numbered line through the line
// parser. Outcome, line kind and recorded variable reads complement each other: a call and an
// array element can both match, and only the reads tell them apart. Rows are independent, since
// each is parsed with a fresh status, so they can be added or reordered freely.
TEST(Functions, EveryNumericFunctionTakesItsArguments)
{
    // A match here proves only that the whole text was consumed. ABS(1) would also match as an
    // element of an array ABS, so a new function needs a row in the table of variable reads as
    // well. The last row asks for Top::Any, which shows that the general rule reaches numeric
    // functions too.
    const OutcomeCase cases[] = {
        {L"val(a$)", Top::Num, Outcome::Match},      {L"usr(1)", Top::Num, Outcome::Match},
        {L"time", Top::Num, Outcome::Match},         {L"tan(1)", Top::Num, Outcome::Match},
        {L"strig(1)", Top::Num, Outcome::Match},     {L"stick(1)", Top::Num, Outcome::Match},
        {L"sqr(1)", Top::Num, Outcome::Match},       {L"sin(1)", Top::Num, Outcome::Match},
        {L"sgn(1)", Top::Num, Outcome::Match},       {L"screen(1,2)", Top::Num, Outcome::Match},
        {L"roll(1)", Top::Num, Outcome::Match},      {L"rnd(1)", Top::Num, Outcome::Match},
        {L"pos(1)", Top::Num, Outcome::Match},       {L"point(1,2)", Top::Num, Outcome::Match},
        {L"point step(1,2)", Top::Num, Outcome::Match}, {L"peek 100", Top::Num, Outcome::Match},
        {L"peek(100)+1", Top::Num, Outcome::Match},  {L"pad(1)", Top::Num, Outcome::Match},
        {L"lpos(1)", Top::Num, Outcome::Match},      {L"log(1)", Top::Num, Outcome::Match},
        {L"lof(1)", Top::Num, Outcome::Match},       {L"loc(1)", Top::Num, Outcome::Match},
        {L"len(a$)", Top::Num, Outcome::Match},      {L"int(1)", Top::Num, Outcome::Match},
        {L"inp(1)", Top::Num, Outcome::Match},       {L"fre(0)", Top::Num, Outcome::Match},
        {L"fre(a$)", Top::Num, Outcome::Match},      {L"exp(1)", Top::Num, Outcome::Match},
        {L"err", Top::Num, Outcome::Match},          {L"erl", Top::Num, Outcome::Match},
        {L"eof(1)", Top::Num, Outcome::Match},       {L"dskf(1)", Top::Num, Outcome::Match},
        {L"dskf(1,2)", Top::Num, Outcome::Match},    {L"fna(1)", Top::Num, Outcome::Match},
        {L"fn ab (x+1)", Top::Num, Outcome::Match},  {L"cvs(a$)", Top::Num, Outcome::Match},
        {L"csrlin", Top::Num, Outcome::Match},       {L"cos(1)", Top::Num, Outcome::Match},
        {L"asc(a$)", Top::Num, Outcome::Match},      {L"abs(-1)", Top::Num, Outcome::Match},
        {L"abs (1)", Top::Num, Outcome::Match},      {L"abs ( 1 )", Top::Any, Outcome::Match},
    };
    // The row count is deduced from the array, and a wrong outcome is reported with its text
    // without stopping the remaining rows.
    expectOutcomes(cases);
}

// Uses the string rule, where the keyword alone may not settle the type: USR(a$) is a string and
// USR(1) a number. STRING$ takes a string or a number as its second argument, so both forms have a
// row. The last two rows nest string and numeric calls in each other; the final one is asked for
// as a number because LEN turns its string argument into one.
TEST(Functions, EveryStringFunctionTakesItsArguments)
{
    const OutcomeCase cases[] = {
        {L"usr(a$)", Top::Str, Outcome::Match},
        {L"time$(0)", Top::Str, Outcome::Match},
        {L"string$(5,\"*\")", Top::Str, Outcome::Match},
        {L"string$(5,42)", Top::Str, Outcome::Match},
        {L"str$(1)", Top::Str, Outcome::Match},
        {L"space$(1)", Top::Str, Outcome::Match},
        {L"right$(a$,1)", Top::Str, Outcome::Match},
        {L"oct$(1)", Top::Str, Outcome::Match},
        {L"mid$(b$,2)", Top::Str, Outcome::Match},
        {L"mid$ ( b$ , 2 , 3 )", Top::Str, Outcome::Match},
        {L"left$(a$,1)", Top::Str, Outcome::Match},
        {L"inkey$", Top::Str, Outcome::Match},
        {L"hex$(1)", Top::Str, Outcome::Match},
        {L"grp$(1)", Top::Str, Outcome::Match},
        {L"dski$(0,1,2)", Top::Str, Outcome::Match},
        {L"chr$(65)", Top::Str, Outcome::Match},
        {L"left$(mid$(a$,len(b$)),asc(c$)+1)+chr$(13)", Top::Str, Outcome::Match},
        {L"len(left$(a$,2)+\"x\")*2", Top::Num, Outcome::Match},
    };
    expectOutcomes(cases);
}

// Kind1 stands for a thrown expectation failure, which leaves the parse at once instead of trying
// the next alternative. That matters for text such as ASC(1), which could otherwise be accepted as
// an element of an array ASC and hide the bad argument.
TEST(Functions, AMismatchAfterKeywordAndParenthesisFailsTheWholeParse)
{
    // In DSKF(1,2,3) the 1 and the optional 2 are taken, then the closing parenthesis is required
    // but a comma follows, so the parse is abandoned.
    const OutcomeCase cases[] = {
        // An argument of the wrong kind.
        {L"asc(1)", Top::Num, Outcome::Kind1},
        {L"val(1)", Top::Num, Outcome::Kind1},
        {L"len(1)", Top::Num, Outcome::Kind1},
        {L"cvs(1)", Top::Num, Outcome::Kind1},
        {L"sin(a$)", Top::Num, Outcome::Kind1},
        {L"chr$(a$)", Top::Str, Outcome::Kind1},
        {L"time$(a$)", Top::Str, Outcome::Kind1},
        {L"right$(1,1)", Top::Str, Outcome::Kind1},
        // A wrong number of arguments.
        {L"abs(1,2)", Top::Num, Outcome::Kind1},
        {L"point(1)", Top::Num, Outcome::Kind1},
        {L"point step(1)", Top::Num, Outcome::Kind1},
        {L"screen(1)", Top::Num, Outcome::Kind1},
        {L"dskf(1,2,3)", Top::Num, Outcome::Kind1},
        {L"fna(1,2)", Top::Num, Outcome::Kind1},
        {L"fna()", Top::Num, Outcome::Kind1},
        {L"dski$(0,1)", Top::Str, Outcome::Kind1},
        {L"dski$(0,1,2,3)", Top::Str, Outcome::Kind1},
        {L"mid$(b$)", Top::Str, Outcome::Kind1},
        {L"string$(5)", Top::Str, Outcome::Kind1},
        {L"left$(a$)", Top::Str, Outcome::Kind1},
        // An optional argument is taken only whole; the "," left behind then meets the ")".
        {L"dskf(1,)", Top::Num, Outcome::Kind1},
        {L"mid$(b$,2,)", Top::Str, Outcome::Kind1},
        // A missing ")".
        {L"abs(1", Top::Num, Outcome::Kind1},
        {L"chr$(1", Top::Str, Outcome::Kind1},
        // USR of a string is no numeric USR; its "(" is then the start of an array element.
        {L"usr(a$)", Top::Num, Outcome::Kind1},
    };
    expectOutcomes(cases);
}

// Falling back is possible as long as the keyword has not been followed by its parenthesis. ABSX
// is therefore a plain name, while ERRX is not: ERR needs no argument, succeeds on three letters,
// and the alternatives behind it are no longer tried, leaving X unread.
TEST(Functions, KeywordsWithoutTheirCallFormFallBackToNames)
{
    // A blank inside a keyword stops it from being recognised, but names may contain blanks, so "a
    // bs(1)" and "chr $(1)" match as array elements.
    const OutcomeCase cases[] = {
        {L"abs", Top::Num, Outcome::Match},
        {L"abs x", Top::Num, Outcome::Match},
        {L"absx", Top::Num, Outcome::Match},
        {L"a bs(1)", Top::Any, Outcome::Match},
        {L"peek", Top::Num, Outcome::Match},
        {L"fna", Top::Num, Outcome::Match},
        {L"fna$(1)", Top::Str, Outcome::Match},
        {L"time$", Top::Str, Outcome::Match},
        {L"chr $(1)", Top::Str, Outcome::Match},
        // A keyword alone takes the start of a longer name; the rest is left over.
        {L"errx", Top::Num, Outcome::NoMatch},
        {L"timer", Top::Num, Outcome::NoMatch},
        {L"csrlinx", Top::Num, Outcome::NoMatch},
        {L"err(1)", Top::Num, Outcome::NoMatch},
        {L"inkey$x", Top::Str, Outcome::NoMatch},
        // The plain calls fail whole; nothing else reads a string USR with a number.
        {L"usr(1)", Top::Str, Outcome::NoMatch},
        {L"fre(", Top::Num, Outcome::Kind1},
    };
    expectOutcomes(cases);
}

// Tells a function call from a name that merely looks like one: FNA(1) records nothing, while FNA
// alone records a read of the variable FNA.
TEST(Functions, CallsRegisterOnlyTheVariablesOfTheirArguments)
{
    // Expected reads are pairs of name and context. Names appear without blanks, and array
    // elements end in "()". Being a set, it ignores order and repeats, but one unexpected read
    // fails the row. USR(a$) read as a number lists both a$ and a, because reads made by an
    // attempt that later fails stay recorded.
    struct Case {
        const wchar_t* text;
        Top top;
        std::set<NameUse> read;
    } const cases[] = {
        {L"fna(1)", Top::Num, {}},
        {L"fnab(x)", Top::Num, {{L"x", L"num_value"}}},
        {L"fna", Top::Num, {{L"fna", L"num_value"}}},
        {L"fna$(1)", Top::Str, {{L"fna$()", L"str_value"}}},
        {L"time$", Top::Str, {{L"time$", L"str_value"}}},
        {L"time$(0)", Top::Str, {}},
        {L"a bs(1)", Top::Any, {{L"abs()", L"num_value"}}},
        {L"abs x", Top::Num, {{L"absx", L"num_value"}}},
        {L"peek(a)+1", Top::Num, {{L"a", L"num_value"}}},
        {L"mid$(b$,i,j)", Top::Str, {{L"b$", L"str_value"}, {L"i", L"num_value"}, {L"j", L"num_value"}}},
        {L"usr(a$)", Top::Num, {{L"a$", L"str_value"}, {L"a", L"num_value"}}},
        {L"err", Top::Num, {}},
    };
    for (const Case& c : cases) {
        // Reads accumulate in the status, so sharing one between rows would carry names from one
        // row into the next.
        ParserStatus status = freshStatus();
        // The outcome is dropped on purpose: USR(a$) ends in an expectation failure here, and its
        // reads are still compared.
        matchExpression(c.text, c.top, status);
        EXPECT_EQ(readNames(status), c.read) << narrow(c.text);
    }
}

// Shows how expression outcomes surface in a line, which cannot be derived from the outcome alone.
// Both ERR(1) as a number and USR(1) as a string are NoMatch as expressions, yet the first gives a
// partial error of kind 2 and the second rejects the line with kind 1.
TEST(FunctionLines, KindOfEachLine)
{
    // The partial field holds the full message text, with the quoted source in upper case. It is
    // set only for kind 2 and must stay null elsewhere, as the loop reads it for kind 2 alone.
    struct Case {
        const wchar_t* line;
        int kind;
        const wchar_t* partial;
    } const cases[] = {
        {L"10 x=abs(-1)", 0, nullptr},
        {L"10 x=abs (1)", 0, nullptr},
        {L"10 x=asc(1)", 1, nullptr},
        {L"10 x$=chr$(a$)", 1, nullptr},
        {L"10 x=abs(1,2)", 1, nullptr},
        {L"10 x=point(1)", 1, nullptr},
        {L"10 x$=dski$(0,1)", 1, nullptr},
        {L"10 x$=mid$(b$)", 1, nullptr},
        {L"10 x=dskf(1,2,3)", 1, nullptr},
        {L"10 x=fna(1,2)", 1, nullptr},
        {L"10 x=dskf(1)", 0, nullptr},
        {L"10 x=dskf(1,2)", 0, nullptr},
        {L"10 x$=mid$(b$,2)", 0, nullptr},
        {L"10 x$=mid$(b$,2,3)", 0, nullptr},
        {L"10 x=point(1,2)", 0, nullptr},
        {L"10 x=point step(1,2)", 0, nullptr},
        {L"10 x$=string$(5,\"*\")", 0, nullptr},
        {L"10 x$=string$(5,42)", 0, nullptr},
        {L"10 x$=dski$(0,1,2)", 0, nullptr},
        {L"10 x=peek 100", 0, nullptr},
        {L"10 x=peek(100)+1", 0, nullptr},
        {L"10 x=fna(1)", 0, nullptr},
        {L"10 x=fna", 0, nullptr},
        {L"10 x$=fna$(1)", 0, nullptr},
        {L"10 x=fre(0)", 0, nullptr},
        {L"10 x=fre(a$)", 0, nullptr},
        {L"10 x=usr(1)", 0, nullptr},
        {L"10 x$=usr(a$)", 0, nullptr},
        {L"10 x$=usr(1)", 1, nullptr},
        {L"10 x=usr(a$)", 1, nullptr},
        {L"10 x=time", 0, nullptr},
        {L"10 x=err", 0, nullptr},
        {L"10 x=erl", 0, nullptr},
        {L"10 x=csrlin", 0, nullptr},
        {L"10 x$=inkey$", 0, nullptr},
        {L"10 x=err(1)", 2, L"部分シンタックスエラー[ERR(1)]"},
        {L"10 x=a bs(1)", 0, nullptr},
        {L"10 x=abs x", 0, nullptr},
    };
    for (const Case& c : cases) {
        ParserStatus status = freshStatus();
        int kind = lineKind(c.line, status);
        EXPECT_EQ(kind, c.kind) << narrow(c.line);
        // Checking the actual kind as well avoids looking for a stored message when the line was
        // rejected; lineKind returns 1 in that case without adding an error itself.
        if (c.kind == 2 && kind == 2) {
            // An assertion is needed because the next line indexes the list. If it fails, the test
            // ends and later rows are not run.
            ASSERT_EQ(status.errors.size(), 1u) << narrow(c.line);
            EXPECT_EQ(status.errors[0].text, c.partial) << narrow(c.line);
        }
    }
}

// Contrasts with the bare expression, where "a bs(1)" records a read of abs(). In a line the right
// side becomes ABS(1) before the expression rule sees it, so nothing is read.
TEST(FunctionLines, CapturedRightSidesLoseTheirBlanksBeforeTheyAreRead)
{
    // The assigned x or x$ is missing from the expected sets because readNames collects references
    // and skips assignments.
    struct Case {
        const wchar_t* line;
        std::set<NameUse> read;
    } const cases[] = {
        // Without its blank the right side is the function ABS, not an array element.
        {L"10 x=a bs(1)", {}},
        {L"10 x=abs x", {{L"absx", L"num_value"}}},
        {L"10 x=fna(1)", {}},
        {L"10 x$=fna$(1)", {{L"fna$()", L"str_value"}}},
    };
    for (const Case& c : cases) {
        ParserStatus status = freshStatus();
        // The returned kind is ignored here, since the same four lines are expected to give kind 0
        // in the table of line kinds.
        lineKind(c.line, status);
        EXPECT_EQ(readNames(status), c.read) << narrow(c.line);
    }
}
