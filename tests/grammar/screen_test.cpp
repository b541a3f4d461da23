// Screen, graphics and sound statements through the line parse: which forms they take, the
// arrays GET@ and PUT@ register, and the PLAY and TALK flags that make the content check read
// their string literals as music or speech, and only theirs.
#include "checker/source_checker.h"
#include "console/babel.h"
#include "grammar/parse_line.h"
#include "tests/grammar/grammar_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct ScreenCase {
    std::wstring line;
    std::vector<std::wstring> messages;
    std::vector<std::wstring> uses;
};

std::wstring mml(const std::wstring& text) { return L"5 MMLエラー[" + text + L"]"; }
std::wstring speech(const std::wstring& text) { return L"6 TALK文エラー[" + text + L"]"; }

// One line on the given run state, as the line loop parses it: the messages with their kind and
// text, each at the position of that line, the variable uses, no line reference, and both
// flags down afterwards.
void expectLine(const ScreenCase& c, ParserStatus& status)
{
    const int textLine = status.position.textLine + 1;
    checkLine(c.line, status);
    const std::string line = wideToUtf8(c.line);
    EXPECT_EQ(messagesOf(status), c.messages) << line;
    for (const Message& m : status.errors) {
        EXPECT_EQ(m.position.textLine, textLine) << line;
        EXPECT_EQ(m.position.basicLine, status.position.basicLine) << line;
    }
    std::vector<std::wstring> uses = c.uses;
    std::sort(uses.begin(), uses.end());
    EXPECT_EQ(usesOf(status), uses) << line;
    EXPECT_TRUE(status.lineRefs.empty()) << line;
    EXPECT_FALSE(status.inPlay) << line;
    EXPECT_FALSE(status.inTalk) << line;
}

void expectCases(const std::vector<ScreenCase>& cases)
{
    for (const ScreenCase& c : cases) {
        ParserStatus status;
        expectLine(c, status);
        EXPECT_EQ(status.position.basicLine, 10) << wideToUtf8(c.line);
    }
}

// Several lines on one run state, which keeps the flags from line to line; each case lists
// what that line adds.
void expectProgram(const std::vector<ScreenCase>& lines)
{
    ParserStatus status;
    for (const ScreenCase& c : lines) {
        status.errors.clear();
        status.warnings.clear();
        status.variables.clear();
        expectLine(c, status);
    }
}

} // namespace

TEST(Graphics, PsetPresetAndPaint)
{
    expectCases({
        {L"10 pset (10,20)", {}, {}},
        {L"10 pset step (1,1),3", {}, {}},
        {L"10 pset(x,y),c", {}, {L"x ref num_value", L"y ref num_value", L"c ref num_value"}},
        {L"10 preset (1,2)", {}, {}},
        {L"10 preset step(1,2)", {}, {}},
        // PRESET takes nothing after its coordinate pair.
        {L"10 preset (1,2),3", {syntaxError}, {}},
        {L"10 pset (1)", {syntaxError}, {L"pset() set num_assign"}},
        {L"10 paint (1,1)", {}, {}},
        {L"10 paint (1,1),2,3", {}, {}},
        {L"10 paint step(1,1),,3", {}, {}},
        {L"10 paint (1,1),2,", {syntaxError}, {}},
    });
}

TEST(Graphics, LineWithItsCornersAndModes)
{
    expectCases({
        // The first corner may be left out.
        {L"10 line -(100,100)", {}, {}},
        {L"10 line step(1,1)-step(2,2)", {}, {}},
        {L"10 line (0,0)-(10,10),,bf", {}, {}},
        {L"10 line (0,0)-(10,10),1,b", {}, {}},
        {L"10 line (0,0)-(10,10),c,bf", {}, {L"c ref num_value"}},
        {L"10 line (0,0)-(10,10),,b:cls", {}, {}},
        // Without its own comma a mode is the colour, read as a variable.
        {L"10 line (0,0)-(10,10),bf", {}, {L"bf ref num_value"}},
        {L"10 line (0,0)-(10,10),,bx", {syntaxError}, {L"x set num_assign"}},
        // The corners need their "-"; the numeric assignment then takes LINE for an array.
        {L"10 line (0,0),(10,10)", {syntaxError}, {L"line() set num_assign"}},
        {L"10 line (0,0)", {syntaxError}, {L"line() set num_assign"}},
    });
}

TEST(Graphics, CircleNeedsItsRadius)
{
    expectCases({
        {L"10 circle (10,10),5", {}, {}},
        {L"10 circle (10,10),5,,,,1", {}, {}},
        {L"10 circle step (1,1),r,c,s,e,a", {},
         {L"r ref num_value", L"c ref num_value", L"s ref num_value", L"e ref num_value", L"a ref num_value"}},
        // The last comma has an optional number behind it.
        {L"10 circle (10,10),5,1,2,3,", {}, {}},
        {L"10 circle (10,10),5,,,,,", {syntaxError}, {}},
        {L"10 circle (10,10)", {syntaxError}, {L"circl set num_assign"}},
        {L"10 circle (10,10),", {syntaxError}, {L"circl set num_assign"}},
    });
}

TEST(Screen, OptionalOperandsAndTheirExpectationPoints)
{
    expectCases({
        {L"10 screen", {}, {}},
        {L"10 screen 1,2,3", {}, {}},
        {L"10 screen ,,3", {}, {}},
        {L"10 screen 1,2", {}, {}},
        // After the second comma of SCREEN a number is required.
        {L"10 screen 1,2,", {syntaxError}, {}},
        {L"10 screen 1,2,:cls", {syntaxError}, {}},
        // COLOR's last comma has an optional number behind it.
        {L"10 color", {}, {}},
        {L"10 color 1,2,", {}, {}},
        {L"10 color ,,3", {}, {}},
        {L"10 color 1,2,3,4", {syntaxError}, {}},
        {L"10 palet", {}, {}},
        {L"10 palet 1,2", {}, {}},
        {L"10 palet 1", {syntaxError}, {}},
        {L"10 locate 1,2,3", {}, {}},
        {L"10 locate ,2", {}, {}},
        {L"10 locate @1,2", {}, {}},
        {L"10 locate", {}, {}},
        // The third operand is required after its comma, without an expectation point.
        {L"10 locate 1,2,", {syntaxError}, {}},
        {L"10 console 0,25,0,1,0", {}, {}},
        {L"10 console ,,,,", {}, {}},
        {L"10 console", {}, {}},
        {L"10 console 1,2,3,4,5,6", {syntaxError}, {}},
    });
}

TEST(Screen, ClearAndWidthRequireANumberAfterTheComma)
{
    expectCases({
        {L"10 clear", {}, {}},
        {L"10 clear 300", {}, {}},
        {L"10 clear 300,&hc000", {}, {}},
        {L"10 clear ,&hc000", {}, {}},
        {L"10 clear 300,", {syntaxError}, {}},
        {L"10 clear 300,:cls", {syntaxError}, {}},
        {L"10 width", {}, {}},
        {L"10 width 40", {}, {}},
        {L"10 width 80,25", {}, {}},
        {L"10 width 40,", {syntaxError}, {}},
        {L"10 width 40,25,1", {syntaxError}, {}},
    });
}

TEST(Screen, Roll)
{
    expectCases({
        {L"10 roll", {}, {}},
        {L"10 roll 1", {}, {}},
        {L"10 roll ,,y", {}, {}},
        {L"10 roll 1,2,y", {}, {}},
        {L"10 roll 1,2", {}, {}},
        {L"10 roll ,,z", {syntaxError}, {}},
    });
}

TEST(GraphicBlocks, GetAtRegistersItsArrayAsWritten)
{
    expectCases({
        {L"10 get@ (0,0)-(15,15),a", {}, {L"a() set st_get_at"}},
        // Without "@" a coordinate pair still makes it GET@.
        {L"10 get (0,0)-(15,15),a", {}, {L"a() set st_get_at"}},
        {L"10 get @ step(0,0)-step(15,15),ab", {}, {L"ab() set st_get_at"}},
        {L"10 get@ (x,0)-(15,15),a", {}, {L"a() set st_get_at", L"x ref num_value"}},
        // A string operand is a string expression, read by it.
        {L"10 get@ (0,0)-(15,15),a$", {}, {L"a$ ref str_value"}},
        // Only the bare name is the operand: the subscript is left over. The registration stays.
        {L"10 get@ (0,0)-(15,15),a(1)", {syntaxError}, {L"a() set st_get_at"}},
        {L"10 get@ (0,0),a", {syntaxError}, {L"get set num_assign"}},
        // GET # falls through to the file statement.
        {L"10 get #1,2", {}, {}},
        {L"10 get 1", {}, {}},
    });
}

TEST(GraphicBlocks, PutAtRegistersItsArrayAsReadAndTakesAMode)
{
    expectCases({
        {L"10 put@ (0,0),a,pset", {}, {L"a() ref st_put_at"}},
        {L"10 put (0,0),a", {}, {L"a() ref st_put_at"}},
        {L"10 put@ (0,0),a,xor", {}, {L"a() ref st_put_at"}},
        {L"10 put@ (0,0),a,and", {}, {L"a() ref st_put_at"}},
        {L"10 put@ (0,0),a,or", {}, {L"a() ref st_put_at"}},
        {L"10 put@ (0,0),a,preset", {}, {L"a() ref st_put_at"}},
        {L"10 put@ step(1,1),a,pset", {}, {L"a() ref st_put_at"}},
        {L"10 put@ (0,0),a$", {}, {L"a$ ref str_value"}},
        {L"10 put@ (0,0),a$,xor", {}, {L"a$ ref str_value"}},
        {L"10 put@ (0,0),a,not", {syntaxError}, {L"a() ref st_put_at"}},
        {L"10 put@ (0,0),a(1)", {syntaxError}, {L"a() ref st_put_at"}},
        {L"10 put #1,2", {}, {}},
    });
}

TEST(Kanji, OperandsAfterTheSecondComma)
{
    expectCases({
        {L"10 kanji (0,0),,\"abc\"", {}, {}},
        {L"10 kanji step(0,0),1,a$", {}, {L"a$ ref str_value"}},
        {L"10 kanji (0,0),1,\"a\",\"b\" \"c\"", {}, {}},
        {L"10 kanji (0,0),1,&h3441 &h3442,&h3443", {}, {}},
        {L"10 kanji (0,0),1,", {syntaxError}, {L"kanji() set num_assign"}},
        {L"10 kanji (0,0),1", {syntaxError}, {L"kanji() set num_assign"}},
    });
}

TEST(Sound, SoundAndBgmNeedTheirNumbers)
{
    expectCases({
        {L"10 sound 1,2", {}, {}},
        {L"10 sound a,b", {}, {L"a ref num_value", L"b ref num_value"}},
        {L"10 bgm 1", {}, {}},
        {L"10 sound 1", {syntaxError}, {L"sound set num_assign"}},
        {L"10 bgm", {syntaxError}, {L"bgm set num_assign"}},
    });
}

TEST(Play, TakesUpToSixOperandsAndChecksItsLiteralsAsMusic)
{
    expectCases({
        {L"10 play", {}, {}},
        {L"10 play \"o4cde\"", {}, {}},
        {L"10 play \"c\",\"d\",\"e\",\"f\",\"g\",\"a\"", {}, {}},
        // The sixth comma is left over.
        {L"10 play \"c\",\"d\",\"e\",\"f\",\"g\",\"a\",\"b\"", {syntaxError}, {}},
        {L"10 play ,,\"c\"", {}, {}},
        {L"10 play ,,,,,", {}, {}},
        {L"10 play a$,,b$+\"c\"", {}, {L"a$ ref str_value", L"b$ ref str_value"}},
        {L"10 play \"zz\"", {mml(L"ZZ")}, {}},
        {L"10 play \"c\",\"zz\",\"yy\"", {mml(L"ZZ"), mml(L"YY")}, {}},
        // Each literal is checked on its own.
        {L"10 play \"o4\"+\"c\"", {}, {}},
        {L"10 play \"zz\"+\"c\"", {mml(L"ZZ")}, {}},
        // A PLAY statement inside a THEN part is checked the same way.
        {L"10 if a then play \"zz\"", {mml(L"ZZ")}, {L"a ref num_value"}},
        // A faulty literal does not make the statement fail: the rest of the line is read.
        {L"10 play \"zz\":cls", {mml(L"ZZ")}, {}},
        {L"10 play 1", {syntaxError}, {}},
    });
}

TEST(Play, StringsAfterThePlayStatementAreNotMusic)
{
    expectCases({
        {L"10 play \"c\":print \"zz\"", {}, {}},
        {L"10 play \"zz\":a$=\"yy\"", {mml(L"ZZ")}, {L"a$ set str_assign"}},
        {L"10 play:print \"zz\"", {}, {}},
        {L"10 print \"zz\":play \"yy\"", {mml(L"YY")}, {}},
    });
}

TEST(Play, LinesOfThePlayOptionCheckEveryString)
{
    ParserStatus status;
    status.addRange(10, 10, RangeType::Play);
    // Checked once, though both the statement and the option ask for it.
    expectLine({L"10 play \"zz\":print \"yy\"", {mml(L"ZZ"), mml(L"YY")}, {}}, status);
}

TEST(Talk, NeedsAStringAndChecksItsLiteralsAsSpeech)
{
    expectCases({
        {L"10 talk \"f2ka\"", {}, {}},
        {L"10 talk \"zz\"", {speech(L"ZZ")}, {}},
        {L"10 talk \"\"", {speech(L"")}, {}},
        {L"10 talk a$ b$", {}, {L"a$ ref str_value", L"b$ ref str_value"}},
        {L"10 talk a$,,b$", {}, {L"a$ ref str_value", L"b$ ref str_value"}},
        {L"10 talk \"f2ka\",", {}, {}},
        {L"10 talk \"f2ka\" \"zz\",\"yy\"", {speech(L"ZZ"), speech(L"YY")}, {}},
        {L"10 talk \"f2ka\":a$=\"zz\"", {}, {L"a$ set str_assign"}},
        // Without a string TALK fails; the numeric assignment then takes it for a name.
        {L"10 talk", {syntaxError}, {L"talk set num_assign"}},
        {L"10 talk 1", {syntaxError}, {L"talk1 set num_assign"}},
    });
}

TEST(Flags, AFailedPlayOrTalkLeavesNoFlagForTheRestOfTheProgram)
{
    expectProgram({
        // TALK fails before its operands: nothing after it is speech.
        {L"10 talk", {syntaxError}, {L"talk set num_assign"}},
        {L"20 a$=\"zz\"", {}, {L"a$ set str_assign"}},
        // An expectation failure inside an operand abandons the line in the middle of PLAY.
        {L"30 play \"c\"+", {syntaxError}, {}},
        {L"40 a$=\"zz\"", {}, {L"a$ set str_assign"}},
        {L"50 talk \"f2ka\"+", {syntaxError}, {}},
        {L"60 print \"zz\"", {}, {}},
        {L"70 play \"zz\",a$+", {mml(L"ZZ"), syntaxError}, {L"a$ ref str_value"}},
        {L"80 print \"zz\"", {}, {}},
    });
}

TEST(Flags, TheLineLoopSeesNoFlagLeftByAnAbandonedLine)
{
    const std::wstring program = L"10 PLAY \"C\"+\n20 A$=\"ZZ\"\n30 TALK \"F2KA\"+\n40 PRINT A$;\"ZZ\"\n"
                                 L"50 PLAY \"ZZ\":TALK \"YY\"\n";
    ParserStatus status;
    EXPECT_FALSE(SourceChecker().check(program, status));
    std::vector<std::wstring> errors;
    for (const Message& m : status.errors)
        errors.push_back(std::to_wstring(m.position.textLine) + L" " + std::to_wstring(m.position.basicLine) +
                         L" " + std::to_wstring(m.kind) + L" " + m.text);
    EXPECT_EQ(errors, (std::vector<std::wstring>{
                          L"1 10 1 シンタックスエラー[10 PLAY \"C\"+]",
                          L"3 30 1 シンタックスエラー[30 TALK \"F2KA\"+]",
                          L"5 50 5 MMLエラー[ZZ]",
                          L"5 50 6 TALK文エラー[YY]",
                      }));
}
