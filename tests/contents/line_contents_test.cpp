// The content checks as whole lines reach them: which text each source hands over (blanks
// after the opening quote dropped, later ones kept), and a failure inside a music expression
// leaving the line's parse as the line loop sees it.
#include "contents/contents.h"
#include "grammar/parse_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LineMessage {
    int kind;
    int basicLine;
    std::wstring text;
};

// gtest compares the vectors of messages through this operator, and prints them through the one
// below when they differ.
bool operator==(const LineMessage& a, const LineMessage& b)
{
    return a.kind == b.kind && a.basicLine == b.basicLine && a.text == b.text;
}

std::ostream& operator<<(std::ostream& out, const LineMessage& m)
{
    return out << "{" << m.kind << ", " << m.basicLine << ", " << testing::PrintToString(m.text) << "}";
}

struct RangeItem {
    RangeType type;
    int from;
    int to;
};

struct LineCase {
    std::vector<RangeItem> ranges;
    const wchar_t* line;
    bool lineFails; // by an expectation failure, which the line loop records as kind 1
    std::vector<LineMessage> errors;
};

constexpr int textLine = 3;

// Parses each line with a fresh status, so no range or message reaches the next case. The ranges
// are added before parsing, because they decide which checks the literals of the line get.
void expectLines(const std::vector<LineCase>& cases)
{
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.line)));
        ParserStatus status;
        for (const RangeItem& r : c.ranges)
            status.addRange(r.from, r.to, r.type);
        // The program line starts as -1 and the cases expect 10 in their messages, so parseLine
        // has to store the number it reads before it checks a literal.
        status.position = LinePos{textLine, -1};
        bool failed = false;
        try {
            EXPECT_TRUE(parseLine(c.line, status));
        } catch (const ExpectationFailure&) {
            // Messages stored before the failure stay in the status and are still compared below.
            failed = true;
        }
        EXPECT_EQ(failed, c.lineFails);
        std::vector<LineMessage> errors;
        for (const Message& m : status.errors) {
            EXPECT_EQ(m.position.textLine, textLine);
            errors.push_back(LineMessage{m.kind, m.position.basicLine, m.text});
        }
        EXPECT_EQ(errors, c.errors);
    }
}

const RangeItem play10{RangeType::Play, 10, 10};
const RangeItem talk10{RangeType::Talk, 5, 15};
const RangeItem hex10{RangeType::Hex, 10, 10};
const RangeItem digit10{RangeType::Digit, 0, 10};

} // namespace

// Two blanks before 1g vanish, while the two after it stay in the message as [1G  ]. A missing
// closing quote changes nothing. An empty text passes the hex check but is an error for TALK.
TEST(LineContents, StringLiteralsLoseOnlyTheBlanksAfterTheOpeningQuote)
{
    expectLines({
        {{hex10}, L"10 a$=\"  1g\"", false, {{7, 10, L"16進数エラー[1G]"}}},
        {{hex10}, L"10 a$=\" \t1g  \"", false, {{7, 10, L"16進数エラー[1G  ]"}}},
        {{hex10}, L"10 a$=\"1 g\"", false, {{7, 10, L"16進数エラー[1 G]"}}},
        {{hex10}, L"10 a$=\"12 34\"", false, {}},
        {{hex10}, L"10 a$=\"1g", false, {{7, 10, L"16進数エラー[1G]"}}},
        {{hex10}, L"10 a$=\"\"", false, {}},
        {{talk10}, L"10 a$=\"\"", false, {{6, 10, L"TALK文エラー[]"}}},
        {{talk10}, L"10 a$=\"  f2 ka \"", false, {}},
        {{talk10}, L"10 a$=\"f2ka: c d h\"", false, {{5, 10, L"MMLエラー[CDH]"}}},
        {{play10}, L"10 a$=\"t1 20\"", false, {{5, 10, L"MMLエラー[T1 20]"}}},
    });
}

TEST(LineContents, EveryLiteralOfANamedLineIsCheckedOnItsOwn)
{
    expectLines({
        {{{RangeType::Hex, 20, 30}}, L"10 a$=\"zz\"", false, {}},
        {{play10}, L"10 a$=\"zz\":b$=\"cde\"+\"x\"", false, {{5, 10, L"MMLエラー[ZZ]"}, {5, 10, L"MMLエラー[X]"}}},
        {{digit10}, L"10 a=len(\"1.5\")+len(\"-4\")", false, {{8, 10, L"10進数エラー[1.5]"}}},
        {{play10, hex10}, L"10 a$=\"o4c\"", false, {{7, 10, L"16進数エラー[O4C]"}}},
    });
}

// Literals are checked in the order of the line, so the message for "zz" is already stored when
// the second literal fails the line. The last case has a complete expression and passes.
TEST(LineContents, OperatorWithoutOperandInMusicFailsTheWholeLine)
{
    expectLines({
        {{play10}, L"10 a$=\"o=b+;\"", true, {}},
        {{talk10}, L"10 a$=\"f2ka:o=b*;\"", true, {}},
        {{play10}, L"10 a$=\"zz\"+\"v=a+;\"", true, {{5, 10, L"MMLエラー[ZZ]"}}},
        {{play10}, L"10 a=len(\"o=b+;\")", true, {}},
        {{play10}, L"10 a$=\"o=b;c\"", false, {}},
    });
}

// Unquoted, 1 g becomes 1G and - 1 2 becomes -12, which is a valid number; a leading plus is not.
// Inside quotes only the blanks at the start go, which leaves [1 G ].
TEST(LineContents, DataItemsLoseEveryBlankUnlessQuoted)
{
    expectLines({
        {{hex10}, L"10 data 1 g, 2,f f", false, {{7, 10, L"16進数エラー[1G]"}}},
        {{hex10}, L"10 data \"  1 g \",ff", false, {{7, 10, L"16進数エラー[1 G ]"}}},
        {{digit10}, L"10 data - 1 2, +5", false, {{8, 10, L"10進数エラー[+5]"}}},
        {{talk10}, L"10 data \"\",f2ka", false, {{6, 10, L"TALK文エラー[]"}}},
        {{play10}, L"10 data c d e, z z", false, {{5, 10, L"MMLエラー[ZZ]"}}},
        {{play10}, L"10 data o=a+;", true, {}},
        {{}, L"10 data z z,\"zz\"", false, {}},
    });
}

// The statement itself asks for the check, without a range, and the a$ and b$ around it stay
// unchecked. "f2" and "ka" fail singly although "f2ka" would pass. A PLAY range on a play
// statement still gives one message, not two.
TEST(LineContents, PlayAndTalkStatementsCheckTheirOwnLiteralsOnly)
{
    expectLines({
        {{}, L"10 play \"zz\"", false, {{5, 10, L"MMLエラー[ZZ]"}}},
        {{}, L"10 play \"cde\",,\"o4\"+\"c\",\"x\"", false, {{5, 10, L"MMLエラー[X]"}}},
        {{}, L"10 play \"v=a+;\"", true, {}},
        {{}, L"10 talk \"f2\"+\"ka\"", false, {{6, 10, L"TALK文エラー[F2]"}, {6, 10, L"TALK文エラー[KA]"}}},
        {{}, L"10 talk \"f2ka:zz\"", false, {{5, 10, L"MMLエラー[ZZ]"}}},
        {{}, L"10 play \"cde\":a$=\"zz\":talk \"f2ka\":b$=\"zz\"", false, {}},
        {{talk10}, L"10 play \"cde\"", false, {{6, 10, L"TALK文エラー[CDE]"}}},
        {{play10}, L"10 play \"zz\"", false, {{5, 10, L"MMLエラー[ZZ]"}}},
    });
}

TEST(LineContents, FlagsOfAnAbandonedStatementDoNotReachTheNextLine)
{
    ParserStatus status;
    status.position = LinePos{1, -1};
    EXPECT_THROW(parseLine(L"10 play \"cde\"+", status), ExpectationFailure);
    EXPECT_THROW(parseLine(L"20 talk \"f2ka\",\"m1a\"+", status), ExpectationFailure);
    status.position = LinePos{2, -1};
    EXPECT_TRUE(parseLine(L"30 a$=\"zz\"", status));
    EXPECT_TRUE(status.errors.empty());
}
