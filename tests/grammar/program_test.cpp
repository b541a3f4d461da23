// Program-editing, tape and disk statements through the line parse: what each accepts, the
// variables LIST V, LLIST V, CLOAD* and CSAVE* name, and that none of their line numbers is a jump.
#include "checker/source_checker.h"
#include "console/babel.h"
#include "grammar/parse_line.h"
#include "tests/grammar/grammar_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct ProgramCase {
    std::wstring line;
    std::vector<std::wstring> messages;
    std::vector<std::wstring> uses;
};

// Every case is one line numbered 10 on text line 1: each message must carry that position, and
// no statement of this group records a jump.
void expectCases(const std::vector<ProgramCase>& cases, const std::vector<std::pair<int, RangeType>>& ranges = {})
{
    for (const ProgramCase& c : cases) {
        ParserStatus status;
        for (const auto& range : ranges)
            status.addRange(range.first, range.first, range.second);
        checkLine(c.line, status);
        const std::string line = wideToUtf8(c.line);
        EXPECT_EQ(messagesOf(status), c.messages) << line;
        std::vector<std::wstring> uses = c.uses;
        std::sort(uses.begin(), uses.end());
        EXPECT_EQ(usesOf(status), uses) << line;
        EXPECT_TRUE(status.lineRefs.empty()) << line;
        for (const std::vector<Message>* list : {&status.errors, &status.warnings})
            for (const Message& m : *list) {
                EXPECT_EQ(m.position.textLine, 1) << line;
                EXPECT_EQ(m.position.basicLine, 10) << line;
            }
    }
}

} // namespace

TEST(ListAndDelete, TheRangeIsRequired)
{
    expectCases({
        {L"10 list 100", {}, {}},
        {L"10 list 100-200", {}, {}},
        {L"10 list -200", {}, {}},
        {L"10 list 100-", {}, {}},
        {L"10 list -", {}, {}},
        {L"10 list 100 - 200", {}, {}},
        {L"10 delete 10-20", {}, {}},
        {L"10 llist 10-", {}, {}},
        {L"10 llist -", {}, {}},
        {L"10 list 999:llist 5", {}, {}},
        // Without a range the keyword is no statement; the assignment then takes it for a name.
        {L"10 list", {syntaxError}, {L"list set num_assign"}},
        {L"10 llist", {syntaxError}, {L"llist set num_assign"}},
        {L"10 delete", {syntaxError}, {L"delet set num_assign"}},
        {L"10 list 100 200", {syntaxError}, {}},
        {L"10 list 1 00", {syntaxError}, {}},
        {L"10 list 100-200-300", {syntaxError}, {}},
    });
}

TEST(ListLinesAndVariables, VariablesNamedAreRead)
{
    expectCases({
        {L"10 list l", {}, {}},
        {L"10 list l,100", {}, {}},
        {L"10 list l , 100", {}, {}},
        {L"10 listl,100", {}, {}},
        {L"10 llist l", {}, {}},
        {L"10 llist l,100", {}, {}},
        {L"10 list v", {}, {}},
        {L"10 llist v", {}, {}},
        {L"10 list v,a", {}, {L"a ref st_list_v"}},
        {L"10 listv,a", {}, {L"a ref st_list_v"}},
        {L"10 list  v , a b", {}, {L"ab ref st_list_v"}},
        {L"10 llist v,a$", {}, {L"a$ ref st_llist_v"}},
        {L"10 llist v,a$(1)", {}, {L"a$() ref st_llist_v"}},
        // The subscripts of an element are read like any operand.
        {L"10 list v,a(i)", {}, {L"a() ref st_list_v", L"i ref num_value"}},
        {L"10 list v,a:list l", {}, {L"a ref st_list_v"}},
        {L"10 list l,", {syntaxError}, {}},
        {L"10 list v,", {syntaxError}, {}},
        {L"10 list l,a", {syntaxError}, {}},
        {L"10 list v,1", {syntaxError}, {}},
        {L"10 list v,a(", {syntaxError}, {}},
    });
}

TEST(AutoAndRenum, OnlyAutoRequiresANumberAfterItsComma)
{
    expectCases({
        {L"10 auto", {}, {}},
        {L"10 auto 100", {}, {}},
        {L"10 auto 100,10", {}, {}},
        {L"10 auto ,10", {}, {}},
        {L"10 auto 100,", {syntaxError}, {}},
        {L"10 auto ,", {syntaxError}, {}},
        {L"10 auto 100 10", {syntaxError}, {}},
        {L"10 renum", {}, {}},
        {L"10 renum 1000", {}, {}},
        {L"10 renum 1000,10", {}, {}},
        {L"10 renum ,10", {}, {}},
        {L"10 renum 100,", {syntaxError}, {}},
        {L"10 renum 100,a", {syntaxError}, {}},
    });
}

TEST(Tape, CloadAndCsave)
{
    expectCases({
        {L"10 cload", {}, {}},
        {L"10 cload?", {}, {}},
        {L"10 cload \"f\"", {}, {}},
        {L"10 cload?\"f\"", {}, {}},
        {L"10 cload ? \"f\"", {}, {}},
        {L"10 cload a$", {}, {L"a$ ref str_value"}},
        {L"10 cload:cload?", {}, {}},
        {L"10 csave \"f\"", {}, {}},
        {L"10 csave a$+\"1\"", {}, {L"a$ ref str_value"}},
        {L"10 cload 1", {syntaxError}, {}},
        {L"10 csave", {syntaxError}, {L"csave set num_assign"}},
        {L"10 csave 1", {syntaxError}, {L"csave set num_assign"}},
    });
}

// CLOAD* is tried before CLOAD and CSAVE* before CSAVE: the array is written by a load and read
// by a save, as a whole.
TEST(Tape, ArraysOfCloadAndCsave)
{
    expectCases({
        {L"10 cload*a", {}, {L"a() set st_cload_ast"}},
        {L"10 cload * ab", {}, {L"ab() set st_cload_ast"}},
        {L"10 csave*a", {}, {L"a() ref st_csave_ast"}},
        {L"10 csave *abc", {}, {L"abc() ref st_csave_ast"}},
        {L"10 cload*a:csave*a", {}, {L"a() set st_cload_ast", L"a() ref st_csave_ast"}},
        // The name is numeric: the "$" is left over, and the registration stays.
        {L"10 cload*a$", {syntaxError}, {L"a() set st_cload_ast"}},
        {L"10 csave*a$", {syntaxError}, {L"a() ref st_csave_ast"}},
        {L"10 cload*", {syntaxError}, {}},
        {L"10 csave*", {syntaxError}, {L"csave set num_assign"}},
        {L"10 cload*1", {syntaxError}, {}},
    });
}

TEST(Tape, LoadSaveAndMerge)
{
    expectCases({
        {L"10 load \"f\"", {}, {}},
        {L"10 load \"f\",r", {}, {}},
        {L"10 load a$+\"x\" , r", {}, {L"a$ ref str_value"}},
        {L"10 save \"f\"", {}, {}},
        {L"10 save \"f\",a", {}, {}},
        {L"10 merge \"f\"", {}, {}},
        {L"10 merge f$", {}, {L"f$ ref str_value"}},
        {L"10 load \"f\",a", {syntaxError}, {}},
        {L"10 save \"f\",r", {syntaxError}, {}},
        {L"10 load \"f\",", {syntaxError}, {}},
        {L"10 load", {syntaxError}, {L"load set num_assign"}},
        {L"10 save", {syntaxError}, {L"save set num_assign"}},
        {L"10 merge", {syntaxError}, {L"merge set num_assign"}},
        // Blanks do not end a name: the assignment tries LOAD1.
        {L"10 load 1", {syntaxError}, {L"load1 set num_assign"}},
    });
}

TEST(Tape, BloadAndBsave)
{
    expectCases({
        {L"10 bload \"f\"", {}, {}},
        {L"10 bload \"f\",&hc000", {}, {}},
        {L"10 bload \"f\",,r", {}, {}},
        {L"10 bload \"f\",&hc000,r", {}, {}},
        {L"10 bload \"f\",", {}, {}},
        {L"10 bload \"f\",,", {}, {}},
        // An "r" right after the first comma is the address: the variable R, read.
        {L"10 bload \"f\",r", {}, {L"r ref num_value"}},
        {L"10 bload \"f\",r,r", {}, {L"r ref num_value"}},
        {L"10 bload", {syntaxError}, {L"bload set num_assign"}},
        // Nothing but "r" follows the second comma: X then starts a statement of its own.
        {L"10 bload \"f\",,x", {syntaxError}, {L"x set num_assign"}},
        {L"10 bsave \"f\",&hc000,&h100", {}, {}},
        {L"10 bsave \"f\" , s , n", {}, {L"n ref num_value", L"s ref num_value"}},
        {L"10 bsave \"f\",&hc000", {syntaxError}, {L"bsave set num_assign"}},
        {L"10 bsave \"f\"", {syntaxError}, {L"bsave set num_assign"}},
        {L"10 bsave \"f\",1,2,3", {syntaxError}, {}},
    });
}

TEST(Disk, FilesLcopyLfilesAndName)
{
    expectCases({
        {L"10 files", {}, {}},
        {L"10 files 1", {}, {}},
        {L"10 files n+1", {}, {L"n ref num_value"}},
        {L"10 lcopy", {}, {}},
        {L"10 lcopy 2", {}, {}},
        {L"10 lfiles 1", {}, {}},
        {L"10 lfiles", {syntaxError}, {L"lfile set num_assign"}},
        {L"10 files \"a\"", {syntaxError}, {}},
        {L"10 name \"a\" as \"b\"", {}, {}},
        {L"10 name a$ as b$", {}, {L"a$ ref str_value", L"b$ ref str_value"}},
        {L"10 name\"a\"as\"b\"", {}, {}},
        {L"10 name \"a\",\"b\"", {syntaxError}, {L"name set num_assign"}},
        {L"10 name \"a\" as", {syntaxError}, {L"name set num_assign"}},
        {L"10 name \"a\" as 1", {syntaxError}, {L"name set num_assign"}},
    });
}

TEST(Disk, DskoNeedsThreeValuesInParentheses)
{
    expectCases({
        {L"10 dsko$(1,2,3)", {}, {}},
        {L"10 dsko$ ( d , t , s )", {}, {L"d ref num_value", L"s ref num_value", L"t ref num_value"}},
        // Once the third value has matched, the ")" is required.
        {L"10 dsko$(1,2,3", {syntaxError}, {}},
        {L"10 dsko$(1,2,3,4)", {syntaxError}, {}},
        // Without parentheses it is no statement: both assignments read its letters as a target.
        {L"10 dsko$ 1,2,3", {syntaxError}, {L"dsko set num_assign", L"dsko$ set str_assign"}},
    });
}

TEST(Error, NeedsANumber)
{
    expectCases({
        {L"10 error 5", {}, {}},
        {L"10 error e+1", {}, {L"e ref num_value"}},
        {L"10 error 5:cls", {}, {}},
        // A numeric name stops before "or": ERR is the target the assignment tries.
        {L"10 error", {syntaxError}, {L"err set num_assign"}},
        {L"10 error \"x\"", {syntaxError}, {L"err set num_assign"}},
    });
}

// Inside a THEN part that is re-checked on its own, a plain failure is a partial error; the
// expectation points of AUTO and DSKO$ fail the whole line.
TEST(ThenPart, PlainFailuresArePartialAndExpectationPointsFailTheLine)
{
    expectCases({
        {L"10 if a then load \"f\",r", {}, {L"a ref num_value"}},
        {L"10 if a then cload*b", {}, {L"a ref num_value", L"b() set st_cload_ast"}},
        {L"10 if a then list 100-200 else auto", {}, {L"a ref num_value"}},
        {L"10 if a then renum 100,", {partial(L"THENRENUM100,")}, {L"a ref num_value"}},
        {L"10 if a then list", {partial(L"THENLIST")}, {L"a ref num_value", L"list set num_assign"}},
        {L"10 if a then auto 100,", {syntaxError}, {L"a ref num_value"}},
        {L"10 if a then dsko$(1,2,3", {syntaxError}, {L"a ref num_value"}},
        {L"10 if a then cls else auto 100,", {syntaxError}, {L"a ref num_value"}},
    });
}

// The file names are string literals like any other: checked on lines the options name.
TEST(FileNames, StringLiteralsAreCheckedOnTheLinesOfTheOptions)
{
    expectCases({
                    {L"10 load \"0a ff\"", {}, {}},
                    {L"10 load \"zz\"", {L"7 16進数エラー[ZZ]"}, {}},
                    {L"10 name \"0a\" as \"1g\"", {L"7 16進数エラー[1G]"}, {}},
                    {L"10 bsave \"x\",0,1", {L"7 16進数エラー[X]"}, {}},
                    {L"10 cload?\"&h1\"", {L"7 16進数エラー[&H1]"}, {}},
                },
                {{10, RangeType::Hex}});
    expectCases({
                    {L"10 save \"-12\"", {}, {}},
                    {L"10 merge \"1.5\"", {L"8 10進数エラー[1.5]"}, {}},
                },
                {{10, RangeType::Digit}});
    expectCases({{L"10 load \"zz\"", {}, {}}}, {{20, RangeType::Hex}});
}

// A whole program: the line numbers of these statements are no jumps, so naming a line that does
// not exist gives no message, while the arrays and variables they name reach the variable checks.
TEST(Program, LineNumbersAreNoJumpsAndNamedVariablesAreChecked)
{
    const std::wstring program = L"10 CLOAD*A:CSAVE*B\r\n"
                                 L"20 LIST 999:LLIST -500\r\n"
                                 L"30 DELETE 900-:RENUM 800,10\r\n"
                                 L"40 AUTO 700,10:LIST L,600:LLIST L,650\r\n"
                                 L"50 LIST V,Z:GOTO 990\r\n";
    ParserStatus status;
    EXPECT_FALSE(SourceChecker().check(program, status));
    const std::vector<std::wstring> texts = placedMessagesOf(status);
    EXPECT_EQ(texts, (std::vector<std::wstring>{
                         L"5 3 BASIC行990は存在しません",
                         L"1 10 変数[A()]はどこからも参照されていません",
                         L"1 9 変数[B()]はどこからも代入されていません",
                         L"5 9 変数[Z]はどこからも代入されていません",
                     }));
}

// After a colon a statement that does not match only leaves text over (a false result), while
// the expectation points of AUTO and DSKO$ abort the parse of the line at once.
TEST(Program, OnlyAutoAndDskoAbortTheLine)
{
    enum class Result { Parsed, Rejected, Aborted };
    const struct {
        std::wstring line;
        Result result;
    } cases[] = {
        {L"10 :auto 100,", Result::Aborted},
        {L"10 :auto ,", Result::Aborted},
        {L"10 :dsko$(1,2,3", Result::Aborted},
        {L"10 :dsko$(1,2,3,4)", Result::Aborted},
        {L"10 :renum 100,", Result::Rejected},
        {L"10 :dsko$ 1,2,3", Result::Rejected},
        {L"10 :list", Result::Rejected},
        {L"10 :lfiles", Result::Rejected},
        {L"10 :bsave \"f\",1", Result::Rejected},
        {L"10 :auto 100,10", Result::Parsed},
    };
    for (const auto& c : cases) {
        ParserStatus status = freshStatus();
        Result result = Result::Aborted;
        try {
            result = parseLine(c.line, status) ? Result::Parsed : Result::Rejected;
        } catch (const ExpectationFailure&) {
        }
        EXPECT_EQ(result, c.result) << wideToUtf8(c.line);
    }
}
