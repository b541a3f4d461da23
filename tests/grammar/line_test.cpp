// The program line: its number, colons, remarks and what makes a line fail.
#include "grammar/grammar.h"
#include "grammar/parse_line.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Feeds single program lines to parseLine and checks how each one ends, which number it leaves in
// position.basicLine and what it records in definedLines and errors. A line can fail in two ways
// that the tests keep apart: Rejected is a false result, Aborted an ExpectationFailure thrown out
// of the parse. The later tests build long, deeply nested lines in code, since too much depth or
// work must also end as one of these failures. checkPart is tested directly on a built grammar
// instead.
enum class Outcome { Parsed, Rejected, Aborted };

// The status is filled in place, so after an abort the caller can still read what was recorded
// before the throw. Exceptions of other types are not caught here.
Outcome parseOutcome(const std::wstring& line, ParserStatus& status)
{
    try {
        return parseLine(line, status) ? Outcome::Parsed : Outcome::Rejected;
    } catch (const ExpectationFailure&) {
        return Outcome::Aborted;
    }
}

} // namespace

// In "10 x" nothing matches after the number and the line aborts, while in "10 : x" the colon has
// already matched and the x is merely left over, so the result is false. "1 00 :" aborts with
// basicLine 1 because the number ends at the blank. 4294967296 is one more than 32 bits hold, so
// no number is read and -1 is expected.
TEST(ProgramLine, NumbersColonsAndRemarks)
{
    struct Case {
        std::wstring line;
        Outcome outcome;
        int basicLine;
    } cases[] = {
        {L"10", Outcome::Aborted, 10},
        {L"10  \t", Outcome::Aborted, 10},
        {L"a=1", Outcome::Rejected, -1},
        {L"   ", Outcome::Rejected, -1},
        {L"10 :", Outcome::Parsed, 10},
        {L"10 :::", Outcome::Parsed, 10},
        {L"10:", Outcome::Parsed, 10},
        {L"10 'x", Outcome::Parsed, 10},
        {L"10'", Outcome::Parsed, 10},
        {L"10 rem a:b", Outcome::Parsed, 10},
        {L"10rem", Outcome::Parsed, 10},
        {L"10 : rem x : ' y", Outcome::Parsed, 10},
        {L"10 ' it's \"quoted\" 月 ｱ \t tab", Outcome::Parsed, 10},
        {L"10 ' back`quote", Outcome::Rejected, 10},
        {L"10 rem \x01", Outcome::Rejected, 10},
        {L"10 ' x  \t ", Outcome::Parsed, 10},
        {L"  20 :", Outcome::Parsed, 20},
        {L"1 00 :", Outcome::Aborted, 1},
        {L"10 x", Outcome::Aborted, 10},
        {L"10 : x", Outcome::Rejected, 10},
        {L"4294967296 :", Outcome::Rejected, -1},
    };
    for (const Case& c : cases) {
        // A new status for each row keeps the number of an earlier line out of the rows that
        // expect -1.
        ParserStatus status;
        EXPECT_EQ(parseOutcome(c.line, status), c.outcome) << std::string(c.line.begin(), c.line.end());
        EXPECT_EQ(status.position.basicLine, c.basicLine) << std::string(c.line.begin(), c.line.end());
    }
}

// Both lines share one status, so definedLines must gather 10 from the aborted line and 20 from
// the rejected one.
TEST(ProgramLine, TheNumberIsRecordedEvenWhenTheLineFails)
{
    ParserStatus status;
    EXPECT_EQ(parseOutcome(L"10", status), Outcome::Aborted);
    EXPECT_EQ(parseOutcome(L"20 ' `", status), Outcome::Rejected);
    EXPECT_EQ(status.definedLines, (std::set<int>{10, 20}));
    EXPECT_TRUE(status.errors.empty());
}

TEST(CheckPart, StoresOnePartialSyntaxErrorWithTheUpperCasedText)
{
    ParserStatus status;
    Grammar g(status);
    buildGrammar(g);
    // The stored messages carry this position. It is set by hand because checkPart gets only a
    // part, with no line number to read.
    status.position = LinePos{3, 30};
    EXPECT_TRUE(checkPart(L"12", status, g.num_expr));
    EXPECT_TRUE(checkPart(L"  a+1 ", status, g.num_expr));
    EXPECT_FALSE(checkPart(L"", status, g.num_expr));
    EXPECT_FALSE(checkPart(L"1)", status, g.num_expr));
    EXPECT_FALSE(checkPart(L"a)", status, g.num_expr));
    // ASSERT ends the test on a wrong count, because the lines below index errors[0] to errors[2].
    ASSERT_EQ(status.errors.size(), 3u);
    EXPECT_EQ(status.errors[0].kind, 2);
    EXPECT_EQ(status.errors[0].text, L"部分シンタックスエラー[]");
    EXPECT_EQ(status.errors[1].text, L"部分シンタックスエラー[1)]");
    EXPECT_EQ(status.errors[2].text, L"部分シンタックスエラー[A)]");
    EXPECT_EQ(status.errors[2].position.textLine, 3);
    EXPECT_EQ(status.errors[2].position.basicLine, 30);
    // A missing operand is an expectation point: the line fails, the part stores nothing.
    EXPECT_THROW(checkPart(L"1+", status, g.num_expr), ExpectationFailure);
    EXPECT_EQ(status.errors.size(), 3u);
}

// Nesting beyond anything the machine holds makes the line fail instead of the checker crash.
TEST(ProgramLine, NestingTooDeepForTheStackFailsTheLine)
{
    // Two parentheses and one clause would give "10 if a then a=((1))". The row of 300 parentheses
    // and 200 clauses passes with 500 levels in all, while 501 parentheses fail, so a lower or
    // higher depth limit shows up here.
    struct Case {
        int parentheses;
        int clauses;
        Outcome outcome;
    } cases[] = {
        {200, 0, Outcome::Parsed},
        {0, 200, Outcome::Parsed},
        {300, 200, Outcome::Parsed},
        {501, 0, Outcome::Rejected},
        {20000, 0, Outcome::Rejected},
        {0, 20000, Outcome::Rejected},
    };
    for (const Case& c : cases) {
        std::wstring line = L"10 ";
        for (int i = 0; i < c.clauses; ++i)
            line += L"if a then ";
        line += L"a=" + std::wstring(c.parentheses, L'(') + L"1" + std::wstring(c.parentheses, L')');
        ParserStatus status;
        EXPECT_EQ(parseOutcome(line, status), c.outcome) << c.parentheses << " " << c.clauses;
    }
}

namespace {

std::wstring repeated(const std::wstring& piece, int times)
{
    std::wstring text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

TEST(ProgramLine, ALineNestedTooDeepStillDefinesItsNumber)
{
    ParserStatus status;
    const std::wstring line = L" 70 x=" + std::wstring(20000, L'(') + L"1" + std::wstring(20000, L')');
    EXPECT_EQ(parseOutcome(line, status), Outcome::Rejected);
    EXPECT_EQ(status.position.basicLine, 70);
    EXPECT_EQ(status.definedLines, (std::set<int>{70}));
    // A second status is needed because the first one still holds 70.
    ParserStatus unnumbered;
    EXPECT_EQ(parseOutcome(L"x=" + std::wstring(20000, L'('), unnumbered), Outcome::Rejected);
    EXPECT_EQ(unnumbered.position.basicLine, -1);
    EXPECT_TRUE(unnumbered.definedLines.empty());
}

// PEEK takes its argument without parentheses, and ELSE nests an IF as deep as THEN does.
TEST(ProgramLine, NestingWithoutParenthesesFailsTheLineToo)
{
    // 300 times "peek(" fails although 300 plain parentheses pass in the test above, so the pair
    // uses up more depth than a parenthesis alone.
    struct Case {
        std::wstring line;
        Outcome outcome;
    } cases[] = {
        {L"10 x=" + repeated(L"peek ", 200) + L"1", Outcome::Parsed},
        {L"10 x=" + repeated(L"peek ", 20000) + L"1", Outcome::Rejected},
        {L"10 x=" + repeated(L"peek(", 300) + L"1" + repeated(L")", 300), Outcome::Rejected},
        {L"10 " + repeated(L"if a then 1 else ", 200) + L"end", Outcome::Parsed},
        {L"10 " + repeated(L"if a then 1 else ", 20000) + L"end", Outcome::Rejected},
    };
    for (const Case& c : cases) {
        ParserStatus status;
        // Only the first 20 characters label a failure, as some rows run to over 100000; each row
        // is longer than that, so the iterator stays in range.
        EXPECT_EQ(parseOutcome(c.line, status), c.outcome) << std::string(c.line.begin(), c.line.begin() + 20);
    }
}

// Backtracking over string comparisons nested in string-array subscripts doubles its work
// with each level; past a budget in proportion to the line the line fails instead of hanging.
TEST(ProgramLine, ParseWorkBeyondItsBudgetFailsTheLine)
{
    // Depth 1 gives (a$(1)=b$) and depth 2 gives (a$((a$(1)=b$))=b$). With work doubling per
    // level, depth 8 costs a factor of about 256 and depth 30 about a billion.
    auto nested = [](int depth) {
        std::wstring e = L"1";
        for (int i = 0; i < depth; ++i)
            e = L"(a$(" + e + L")=b$)";
        return L"10 x=" + e;
    };
    ParserStatus status;
    EXPECT_EQ(parseOutcome(nested(8), status), Outcome::Parsed);
    // Running out of budget surfaces as an ExpectationFailure, unlike too much nesting, which
    // gives a false result.
    EXPECT_EQ(parseOutcome(nested(30), status), Outcome::Aborted);
    EXPECT_EQ(status.definedLines.count(10), 1u);
}
