// Jumps, conditions and the keyword-alone statements through the line parse: the jump targets
// they record, the warning for text behind a target, and the partial checks of IF and ON.
#include "checker/source_checker.h"
#include "console/babel.h"
#include "grammar/jump_rules.h"
#include "grammar/parse_line.h"
#include "tests/grammar/grammar_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct JumpCase {
    std::wstring line;
    std::vector<int> targets;
    std::vector<std::wstring> messages;
    std::vector<std::wstring> uses;
};

void expectCases(const std::vector<JumpCase>& cases)
{
    for (const JumpCase& c : cases) {
        ParserStatus status;
        checkLine(c.line, status);
        const std::string line = wideToUtf8(c.line);
        EXPECT_EQ(targetsOf(status), c.targets) << line;
        EXPECT_EQ(messagesOf(status), c.messages) << line;
        std::vector<std::wstring> uses = c.uses;
        std::sort(uses.begin(), uses.end());
        EXPECT_EQ(usesOf(status), uses) << line;
    }
}

} // namespace

TEST(Goto, RecordsItsTargetAndWarnsAboutTextBehindIt)
{
    expectCases({
        {L"10 goto 100", {100}, {}, {}},
        {L"10 go to 100", {100}, {}, {}},
        {L"10 g o t o 100", {100}, {}, {}},
        {L"10goto100", {100}, {}, {}},
        {L"10 goto 100 200", {100}, {trailing(L"200")}, {}},
        {L"10 goto 100 : cls", {100}, {}, {}},
        {L"10 goto 100 'back", {100}, {}, {}},
        // A line number has no blanks inside: 1 is the target and 00 is text behind it.
        {L"10 goto 1 00", {1}, {trailing(L"00")}, {}},
        {L"10 goto 100 a b:cls", {100}, {trailing(L"AB")}, {}},
        // A string literal behind the target is one piece, blanks and colons included.
        {L"10 goto 100 \"a: b\"", {100}, {trailing(L"\"A: B\"")}, {}},
        {L"10 goto", {}, {syntaxError}, {}},
        {L"10 goto x", {}, {syntaxError}, {}},
        {L"10 cls:goto", {}, {syntaxError}, {}},
    });
}

TEST(Gosub, RecordsItsTargetAndReturnTakesNothing)
{
    expectCases({
        {L"10 gosub 100", {100}, {}, {}},
        {L"10 gosub 100 x", {100}, {trailing(L"X")}, {}},
        {L"10 gosub 100:return", {100}, {}, {}},
        // GOSUB fails quietly; the numeric assignment then registers GOSUB before it fails.
        {L"10 gosub x", {}, {syntaxError}, {L"gosub set num_assign"}},
        {L"10 go sub 100", {}, {syntaxError}, {L"gosub set num_assign"}},
        {L"10 return", {}, {}, {}},
        {L"10 return 100", {}, {syntaxError}, {}},
    });
}

TEST(If, ConditionAndThenPartAreCheckedOnTheirOwn)
{
    expectCases({
        {L"10 if a=1 then 100", {100}, {}, {L"a ref num_value"}},
        {L"10 if a then 100 else 200", {100, 200}, {}, {L"a ref num_value"}},
        {L"10 if a<b<c then 20", {20}, {}, {L"a ref num_value", L"b ref num_value", L"c ref num_value"}},
        {L"10 if a then 100 print", {100}, {trailing(L"PRINT")}, {L"a ref num_value"}},
        {L"10 if a then 1 00", {100}, {}, {L"a ref num_value"}},
        {L"10 if a then b=1:c=2", {}, {}, {L"a ref num_value", L"b set num_assign", L"c set num_assign"}},
        {L"10 if a then 100:b=2", {100}, {}, {L"a ref num_value", L"b set num_assign"}},
        {L"10 if a then b=1::c=2:", {}, {}, {L"a ref num_value", L"b set num_assign", L"c set num_assign"}},
        {L"10 if a goto 100", {100}, {}, {L"a ref num_value"}},
        {L"10 if a goto 100:b=2", {100}, {partial(L"GOTO100:B=2")}, {L"a ref num_value"}},
        {L"10 if a then", {}, {partial(L"THEN")}, {L"a ref num_value"}},
        {L"10 if a print", {}, {partial(L"APRINT"), partial(L"")}, {L"aprin ref num_value"}},
        {L"10 if a) then 10", {10}, {partial(L"A)")}, {L"a ref num_value"}},
        {L"10 if then 10", {10}, {partial(L"")}, {}},
        {L"10 if a then 10 'x else 20", {10}, {}, {L"a ref num_value"}},
        // A fault inside a statement of the THEN part is that statement's own partial error.
        {L"10 if a then b=1 c", {}, {partial(L"1C")}, {L"a ref num_value", L"b set num_assign"}},
    });
}

TEST(If, ExpectationPointsInsideTheCheckedPartsFailTheLine)
{
    expectCases({
        {L"10 if a then goto", {}, {syntaxError}, {L"a ref num_value"}},
        {L"10 if a= then 20", {}, {syntaxError}, {L"a ref num_value"}},
        {L"10 if a$=1 then 20", {}, {syntaxError}, {L"a$ ref str_value"}},
        {L"10 if a then b=1+", {}, {syntaxError}, {L"a ref num_value", L"b set num_assign"}},
        {L"10 if a then 10 else goto", {10}, {syntaxError}, {L"a ref num_value"}},
    });
}

TEST(If, ElsePartAndNesting)
{
    expectCases({
        {L"10 if a then b=1 else c=2:d=3", {}, {},
         {L"a ref num_value", L"b set num_assign", L"c set num_assign", L"d set num_assign"}},
        {L"10 if a then 10 else 20 30", {10, 20}, {trailing(L"30")}, {L"a ref num_value"}},
        {L"10 if a then 10 else goto 20", {10, 20}, {}, {L"a ref num_value"}},
        {L"10 if a then 10 else 20:cls", {10, 20}, {}, {L"a ref num_value"}},
        // The THEN part of the outer IF ends at ELSE: ELSE 20 belongs to the outer IF.
        {L"10 if a then if b then 10 else 20", {10, 20}, {}, {L"a ref num_value", L"b ref num_value"}},
        // A bare ELSE is no ELSE part; the assignment then takes it for a name.
        {L"10 if a then 10 else", {10}, {syntaxError}, {L"a ref num_value", L"else set num_assign"}},
    });
}

// A string literal in a captured part is one piece: no stop word is looked for inside it and its
// blanks stay.
TEST(If, StringLiteralsInTheCapturedPartsAreOnePiece)
{
    expectCases({
        {L"10 if a$=\"then\" then 10", {10}, {}, {L"a$ ref str_value"}},
        {L"10 if a$=\"goto\" goto 10", {10}, {}, {L"a$ ref str_value"}},
        {L"10 if a then b$=\"elsewhere\"", {}, {}, {L"a ref num_value", L"b$ set str_assign"}},
        {L"10 if a then b$=\"it's\":c=1", {}, {}, {L"a ref num_value", L"b$ set str_assign", L"c set num_assign"}},
        {L"10 if a then 10 \"x  y\"", {10}, {trailing(L"\"X  Y\"")}, {L"a ref num_value"}},
        {L"10 if a$=\"x y\"+ then 10", {}, {syntaxError}, {L"a$ ref str_value"}},
        {L"10 if a=len(\"a then b\") then 10", {10}, {}, {L"a ref num_value"}},
    });
}

// GO TO with blanks ends the condition like GOTO, as it stands for GOTO everywhere else.
TEST(If, GoToWithBlanksEndsTheCondition)
{
    expectCases({
        {L"10 if a go to 100", {100}, {}, {L"a ref num_value"}},
        {L"10 if a g o t o 100 else 200", {100, 200}, {}, {L"a ref num_value"}},
        {L"10 if a go to 100:b=1", {100}, {partial(L"GOTO100:B=1")}, {L"a ref num_value"}},
        // The stop word is found inside a name, as THEN and GOTO are.
        {L"10 if ago to 100", {100}, {}, {L"a ref num_value"}},
    });
}

TEST(On, SelectorIsCheckedAndEveryTargetRecorded)
{
    expectCases({
        {L"10 on x goto 10,20", {10, 20}, {}, {L"x ref num_value"}},
        {L"10 on x gosub 10 , 20 , 30", {10, 20, 30}, {}, {L"x ref num_value"}},
        {L"10 on x goto ,20,,30", {20, 30}, {}, {L"x ref num_value"}},
        {L"10 on x goto", {}, {}, {L"x ref num_value"}},
        {L"10 on x gosub", {}, {}, {L"x ref num_value"}},
        {L"10 on x+1 goto 10:cls", {10}, {}, {L"x ref num_value"}},
        {L"10 on x goto 10 20", {10}, {syntaxError}, {L"x ref num_value"}},
        {L"10 on goto 10", {10}, {partial(L"")}, {}},
        {L"10 on x) goto 10", {10}, {partial(L"X)")}, {L"x ref num_value"}},
        {L"10 on x+ goto 10", {}, {syntaxError}, {L"x ref num_value"}},
        {L"10 on x", {}, {syntaxError}, {L"x ref num_value", L"onx set num_assign"}},
    });
}

// The selector is checked once, then the keyword decides: a bad selector of ON ... GOSUB gives
// one message, like one of ON ... GOTO.
TEST(On, BadSelectorOfGosubGivesOneMessage)
{
    expectCases({
        {L"10 on x) gosub 10", {10}, {partial(L"X)")}, {L"x ref num_value"}},
        {L"10 on x) goto 10", {10}, {partial(L"X)")}, {L"x ref num_value"}},
        {L"10 on (x gosub 10,20", {10, 20}, {partial(L"(X")}, {L"x ref num_value"}},
    });
}

TEST(OnError, TakesAGotoStatement)
{
    expectCases({
        {L"10 on error goto 100", {100}, {}, {}},
        {L"10 on error go to 100 x", {100}, {trailing(L"X")}, {}},
        {L"10 on error gosub 100", {}, {syntaxError}, {}},
        {L"10 on error goto", {}, {syntaxError}, {}},
        {L"10 on error", {}, {syntaxError}, {}},
    });
}

// ON ERROR GOTO 0 switches error handling off: it names no line to jump to.
TEST(OnError, GotoZeroRecordsNoJump)
{
    expectCases({
        {L"10 on error goto 0", {}, {}, {}},
        {L"10 on error goto 00", {}, {}, {}},
        {L"10 if e then on error goto 0", {}, {}, {L"e ref num_value"}},
        {L"10 goto 0", {0}, {}, {}},
    });
}

TEST(ResumeRestoreRun, TargetsAreOptional)
{
    expectCases({
        {L"10 resume", {}, {}, {}},
        {L"10 resume next", {}, {}, {}},
        {L"10 resume 0", {}, {}, {}},
        {L"10 resume 100", {100}, {}, {}},
        {L"10 resume 05", {}, {syntaxError}, {}},
        {L"10 restore", {}, {}, {}},
        {L"10 restore 100", {100}, {}, {}},
        {L"10 run", {}, {}, {}},
        {L"10 run 100", {100}, {}, {}},
        {L"10 run \"prog\"", {}, {}, {}},
        {L"10 run \"prog\",r", {}, {}, {}},
        {L"10 run a$+\"2\" , r", {}, {}, {L"a$ ref str_value"}},
        {L"10 run 100,r", {100}, {syntaxError}, {}},
    });
}

TEST(KeywordAlone, EachIsAWholeStatement)
{
    expectCases({
        {L"10 end", {}, {}, {}},
        {L"10 cls", {}, {}, {}},
        {L"10 new", {}, {}, {}},
        {L"10 cont", {}, {}, {}},
        {L"10 menu", {}, {}, {}},
        {L"10 stop", {}, {}, {}},
        {L"10 tron", {}, {}, {}},
        // TRON is tried first and fails on its fourth letter.
        {L"10 troff", {}, {}, {}},
        {L"10 cls end", {}, {}, {}},
        {L"10 cls:stop:end", {}, {}, {}},
        // A keyword has no word boundary: ENDX=1 is END followed by X=1.
        {L"10 endx=1", {}, {}, {L"x set num_assign"}},
        {L"10 e n d", {}, {syntaxError}, {L"end set num_assign"}},
    });
}

TEST(Jumps, ReferencesAndMessagesCarryThePositionOfTheirLine)
{
    ParserStatus status;
    checkLine(L"10 goto 30", status);
    ++status.position.textLine;
    checkLine(L"20 if a then 40 x", status);
    ASSERT_EQ(status.lineRefs.size(), 2u);
    EXPECT_EQ(status.lineRefs[0].position.textLine, 1);
    EXPECT_EQ(status.lineRefs[0].position.basicLine, 10);
    EXPECT_EQ(status.lineRefs[1].position.textLine, 3);
    EXPECT_EQ(status.lineRefs[1].position.basicLine, 20);
    EXPECT_EQ(status.lineRefs[1].target, 40);
    ASSERT_EQ(status.warnings.size(), 1u);
    EXPECT_EQ(status.warnings[0].position.textLine, 3);
    EXPECT_EQ(status.warnings[0].position.basicLine, 20);
}

TEST(Jumps, ConditionTextLosesBlanksOnlyOutsideLiterals)
{
    EXPECT_EQ(dropBlanksOutsideLiterals(L" a $ = \" x  y \" + b$ "), L"a$=\" x  y \"+b$");
    EXPECT_EQ(dropBlanksOutsideLiterals(L"a=\"open\t end"), L"a=\"open\t end");
    EXPECT_EQ(dropBlanksOutsideLiterals(L""), L"");
}

// A whole program through the checker: what the program checks make of the jumps and variable
// uses these statements record, also those left by alternatives that failed.
TEST(Program, JumpsAndVariableUsesReachTheProgramChecks)
{
    const std::wstring program = L"10 ON ERROR GOTO 0\r\n"
                                 L"20 FOR I=1 TO 3:NEXT\r\n"
                                 L"30 IF A THEN 50 ELSE 70\r\n"
                                 L"40 GOSUB X\r\n"
                                 L"50 A=1:GOTO 30\r\n";
    ParserStatus status;
    EXPECT_FALSE(SourceChecker().check(program, status));
    const std::vector<std::wstring> texts = placedMessagesOf(status);
    // No jump to line 0; the FOR variable needs no read; GOSUB X leaves GOSUB as a written name.
    EXPECT_EQ(texts, (std::vector<std::wstring>{
                         L"3 3 BASIC行70は存在しません",
                         L"4 1 シンタックスエラー[40 GOSUB X]",
                         L"4 10 変数[GOSUB]はどこからも参照されていません",
                     }));
}
