// Data, variable and input-output statements through the line parse: what each line is
// accepted as, the messages it stores, the variables it registers, and what its DATA items
// hand to the content checks of the line ranges.
#include "console/babel.h"
#include "grammar/parse_line.h"
#include "tests/grammar/grammar_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct LineCase {
    std::wstring line;
    std::vector<std::wstring> messages;
    std::vector<std::wstring> uses;
    // Options naming BASIC line 10, the line of every case.
    std::vector<RangeType> ranges = {};
};

void expectCases(const std::vector<LineCase>& cases)
{
    for (const LineCase& c : cases) {
        ParserStatus status;
        for (RangeType type : c.ranges)
            status.addRange(10, 10, type);
        checkLine(c.line, status);
        EXPECT_EQ(messagesOf(status), c.messages) << narrow(c.line);
        std::vector<std::wstring> uses = c.uses;
        std::sort(uses.begin(), uses.end());
        EXPECT_EQ(usesOf(status), uses) << narrow(c.line);
        EXPECT_TRUE(status.lineRefs.empty()) << narrow(c.line);
        // Everything the line left is placed on its own text line and BASIC line.
        for (const Message& m : status.errors) {
            EXPECT_EQ(m.position.textLine, 1) << narrow(c.line);
            EXPECT_EQ(m.position.basicLine, 10) << narrow(c.line);
        }
        for (const auto& identity : status.variables)
            for (const auto& named : identity.second)
                for (const auto* uses : {&named.second.assignments, &named.second.references})
                    for (const auto& use : *uses)
                        EXPECT_EQ(use.first.basicLine, 10) << narrow(c.line);
    }
}

std::wstring hexError(const std::wstring& text) { return L"7 16進数エラー[" + text + L"]"; }
std::wstring decimalError(const std::wstring& text) { return L"8 10進数エラー[" + text + L"]"; }
std::wstring talkError(const std::wstring& text) { return L"6 TALK文エラー[" + text + L"]"; }

const std::vector<RangeType> hexLine = {RangeType::Hex};
const std::vector<RangeType> digitLine = {RangeType::Digit};
const std::vector<RangeType> talkLine = {RangeType::Talk};

} // namespace

TEST(Data, ItemsMayBeEmptyAndEndAtSeparators)
{
    expectCases({
        {L"10 data", {}, {}},
        {L"10 data ,,,", {}, {}},
        {L"10 data 1,,2", {}, {}},
        {L"10 data \"a,b\",c", {}, {}},
        {L"10 data \"abc", {}, {}},
        {L"10 data 1:print", {}, {}},
        {L"10 data ab'cd", {}, {}},
        {L"10 data a b , \" c \" , d", {}, {}},
        // The keyword comes first: the rest is one unquoted item, not an assignment.
        {L"10datax=1", {}, {}},
        // After a quoted item only "," goes on; Y is then tried as a statement of its own.
        {L"10 data \"x\"y", {syntaxError}, {L"y set num_assign"}},
        {L"10 data ab\"c", {syntaxError}, {}},
        {L"10 data 1,\"x\" \"y\"", {syntaxError}, {}},
    });
}

// An unquoted item loses every blank; a quoted one keeps all but those after the opening
// quote. Each item, quoted or not, reaches the content check once; an empty one not at all.
TEST(Data, ItemsReachTheContentCheckOnceWithTheirBlanksHandled)
{
    expectCases({
        {L"10 data 1 2", {}, {}, digitLine},
        {L"10 data 1 a", {decimalError(L"1A")}, {}, digitLine},
        {L"10 data - 1 2 , 7", {}, {}, digitLine},
        {L"10 data 1 g", {hexError(L"1G")}, {}, hexLine},
        {L"10 data \"  1 g \"", {hexError(L"1 G ")}, {}, hexLine},
        {L"10 data \"  12\",\"1 2 \"", {}, {}, digitLine},
        {L"10 data \"a,b\",c", {hexError(L"A,B")}, {}, hexLine},
        {L"10 data zz,1,\"yy\",,ff", {hexError(L"ZZ"), hexError(L"YY")}, {}, hexLine},
        {L"10 data \"abg", {hexError(L"ABG")}, {}, hexLine},
        {L"10 data gg:data hh", {hexError(L"GG"), hexError(L"HH")}, {}, hexLine},
        // A remark after an item is not checked.
        {L"10 data ab'gg", {}, {}, hexLine},
        {L"10 data 1f", {decimalError(L"1F")}, {}, {RangeType::Hex, RangeType::Digit}},
        {L"10 data \"f2 ka \",f2 ka", {}, {}, talkLine},
        {L"10 data \"\"", {talkError(L"")}, {}, talkLine},
        {L"10 data ,,", {}, {}, talkLine},
        {L"10 data gg", {}, {}},
    });
}

TEST(Read, RegistersEveryTargetAsWritten)
{
    expectCases({
        {L"10 read a,b$,c(1)", {}, {L"a set st_read", L"b$ set st_read", L"c() set st_read"}},
        {L"10 read a (i, j+k)", {}, {L"a() set st_read", L"i ref num_value", L"j ref num_value", L"k ref num_value"}},
        {L"10readx", {}, {L"x set st_read"}},
        {L"10 read a,", {syntaxError}, {L"a set st_read"}},
        {L"10 read", {syntaxError}, {L"read set num_assign"}},
    });
}

TEST(Input, PromptIsTriedFirstAndTargetsAreWritten)
{
    expectCases({
        {L"10 input \"name\";n$", {}, {L"n$ set st_input"}},
        {L"10 input p$+\":\";a,b(1)", {}, {L"p$ ref str_value", L"a set st_input", L"b() set st_input"}},
        {L"10 input \"name\",n$", {syntaxError}, {L"input set num_assign"}},
        {L"10 input a$", {}, {L"a$ ref str_value", L"a$ set st_input"}},
        {L"10 input a", {}, {L"a set st_input"}},
        {L"10 input a,", {syntaxError}, {L"a set st_input"}},
    });
}

TEST(InputSharp, NeedsTheFileNumberAndOneTarget)
{
    expectCases({
        {L"10 input #1,a,b", {}, {L"a set st_input_sharp", L"b set st_input_sharp"}},
        {L"10 input#1,a", {}, {L"a set st_input_sharp"}},
        {L"10 input#f,a$(1)", {}, {L"f ref num_value", L"a$() set st_input_sharp"}},
        {L"10 input#1", {syntaxError}, {L"input set num_assign"}},
    });
}

TEST(Print, ItemsAndSeparatorsInAnyNumber)
{
    expectCases({
        {L"10 print", {}, {}},
        {L"10 ?", {}, {}},
        {L"10 ? @10,\"x\"", {}, {}},
        {L"10 print @p,a$", {}, {L"p ref num_value", L"a$ ref str_value"}},
        {L"10 print a;b,c;", {}, {L"a ref num_value", L"b ref num_value", L"c ref num_value"}},
        {L"10 print ;;a,,", {}, {L"a ref num_value"}},
        {L"10 print \"a\"b", {}, {L"b ref num_value"}},
        {L"10 print spc(3);tab(5);\"x\"", {}, {}},
        {L"10 print spc ( n ) tab(n+1)", {}, {L"n ref num_value"}},
        {L"10 print:print", {}, {}},
        // A call that does not fit is no SPC or TAB: the item is then read as an expression.
        {L"10 print tab", {}, {L"tab ref num_value"}},
        {L"10 print spc(1,2)", {}, {L"spc() ref num_value"}},
        {L"10 lprint a,b", {}, {L"a ref num_value", L"b ref num_value"}},
        {L"10 lprint", {}, {}},
        {L"10 lprint @10,a", {syntaxError}, {}},
        {L"10 print a$=b$", {syntaxError}, {L"a$ ref str_value"}},
        {L"10 print (a$=b$)", {}, {L"a$ ref str_value", L"b$ ref str_value"}},
    });
}

// An item is read as the expression grammar reads it: where it ends decides what is left.
TEST(Print, ItemsAreReadAsTheExpressionGrammarReadsThem)
{
    expectCases({
        {L"10 print a (1, 2)", {}, {L"a() ref num_value"}},
        {L"10 print a< >b", {syntaxError}, {L"a ref num_value"}},
        {L"10 print \"abc", {}, {}},
        {L"10 print \"a:b\"", {hexError(L"A:B")}, {}, hexLine},
        {L"10 print time$", {}, {L"time$ ref str_value"}},
        {L"10 print time$(0)", {}, {}},
        {L"10 print abs ( 1 )", {}, {}},
        {L"10 print a bs(1)", {}, {L"abs() ref num_value"}},
        {L"10 print a$+1", {syntaxError}, {L"a$ ref str_value"}},
    });
}

TEST(PrintSharp, ExpressionsOnlyAndAnItemAfterEverySeparator)
{
    expectCases({
        {L"10 print#1,a;b", {}, {L"a ref num_value", L"b ref num_value"}},
        {L"10 print #1, \"x\" , a$", {}, {L"a$ ref str_value"}},
        // No SPC form here: SPC(3) is an element of an array named SPC.
        {L"10 print#1,spc(3)", {}, {L"spc() ref num_value"}},
        {L"10 print#1,a;", {syntaxError}, {L"a ref num_value"}},
        {L"10 print#1,a,,", {syntaxError}, {L"a ref num_value"}},
        {L"10 print #1", {syntaxError}, {}},
    });
}

TEST(OpenAndClose, ModeAndFileNumbers)
{
    expectCases({
        {L"10 open \"f\" for input as #1", {}, {}},
        {L"10 open \"f\" for output as #1", {}, {}},
        {L"10 open \"f\" for append as 2", {}, {}},
        {L"10 open \"f\" as 1", {}, {}},
        {L"10 open f$ as n", {}, {L"f$ ref str_value", L"n ref num_value"}},
        {L"10 open \"f\" for random as 1", {syntaxError}, {L"open set num_assign"}},
        {L"10 open \"f\"", {syntaxError}, {L"open set num_assign"}},
        {L"10 close", {}, {}},
        {L"10 close 1", {}, {}},
        {L"10 close 1,2", {}, {}},
        {L"10 close #1", {syntaxError}, {}},
        {L"10 close 1,", {syntaxError}, {}},
    });
}

// The width is captured up to the first "as", re-checked on its own, and a bad width is a
// partial error of a statement that still matches.
TEST(Field, WidthsAreCheckedOnTheirOwnAndTargetsWritten)
{
    expectCases({
        {L"10 field #1,10 as a$,20 as b$", {}, {L"a$ set st_field", L"b$ set st_field"}},
        {L"10 field 1,w*2 as a$", {}, {L"w ref num_value", L"a$ set st_field"}},
        {L"10 field #1,10) as a$", {partial(L"10)")}, {L"a$ set st_field"}},
        {L"10 field #1,as a$", {partial(L"")}, {L"a$ set st_field"}},
        {L"10 field 1,10 as a$(1)", {syntaxError}, {L"a$ set st_field"}},
        {L"10 field #1,10 as a", {syntaxError}, {L"field set num_assign"}},
        {L"10 field #1", {syntaxError}, {L"field set num_assign"}},
        // No "as": the width takes the rest of the line, then the statement fails.
        {L"10 field #1,10:print x", {partial(L"10:PRINTX"), syntaxError}, {L"field set num_assign"}},
        // The "as" inside the name LAS ends the width; the target then reads "as a$".
        {L"10 field 1,las as a$", {}, {L"l ref num_value", L"asa$ set st_field"}},
        {L"10 field 1,1+ as a$", {syntaxError}, {}},
    });
}

TEST(GetAndPut, FileNumberAndOptionalRecord)
{
    expectCases({
        {L"10 get #1", {}, {}},
        {L"10 get 1,5", {}, {}},
        {L"10 get #f,r", {}, {L"f ref num_value", L"r ref num_value"}},
        {L"10 put #1", {}, {}},
        {L"10 put 1,2", {}, {}},
        {L"10 get #1,", {syntaxError}, {}},
    });
}

TEST(LsetAndRset, TakeAStringAssignment)
{
    expectCases({
        {L"10 lset a$=b$", {}, {L"a$ set str_assign", L"b$ ref str_value"}},
        {L"10 rset a$(1)=b$", {}, {L"a$() set str_assign", L"b$ ref str_value"}},
        {L"10 lset a$=", {syntaxError}, {L"a$ set str_assign"}},
        {L"10 rset a$=1", {syntaxError}, {L"a$ set str_assign"}},
        // No string target: the letters of LSET begin the name of a numeric assignment.
        {L"10 lset a=1", {}, {L"lseta set num_assign"}},
    });
}

TEST(KillAndExec, TakeOneOperand)
{
    expectCases({
        {L"10 kill \"f\"", {}, {}},
        {L"10 kill f$+\".bas\"", {}, {L"f$ ref str_value"}},
        {L"10 exec &hc000", {}, {}},
        {L"10 exec a+1", {}, {L"a ref num_value"}},
        {L"10 kill 1", {syntaxError}, {L"kill1 set num_assign"}},
        {L"10 exec", {syntaxError}, {L"exec set num_assign"}},
    });
}

TEST(Dim, RegistersEveryElementAsWritten)
{
    expectCases({
        {L"10 dim a(10),b$(2,3)", {}, {L"a() set st_dim", L"b$() set st_dim"}},
        {L"10 dim a(n)", {}, {L"a() set st_dim", L"n ref num_value"}},
        {L"10 dim a (1 , 2)", {}, {L"a() set st_dim"}},
        {L"10 dim a(1),", {syntaxError}, {L"a() set st_dim"}},
        {L"10 dim a(1),b", {syntaxError}, {L"a() set st_dim"}},
        {L"10 dim a", {syntaxError}, {L"dima set num_assign"}},
        // Not a DIM statement: an assignment to DIMS.
        {L"10 dims=1", {}, {L"dims set num_assign"}},
    });
}

TEST(Dim, ElementAndLaterUseAreOneVariable)
{
    ParserStatus status;
    checkLine(L"10 dim a(10)", status);
    checkLine(L"20 a(i)=1", status);
    EXPECT_TRUE(status.errors.empty());
    ASSERT_EQ(status.variables.size(), 2u);
    const VariableInfo& a = status.variables.at(L"a()").at(L"a()");
    ASSERT_EQ(a.assignments.size(), 2u);
    EXPECT_EQ(a.assignments.begin()->second, L"st_dim");
    EXPECT_EQ(a.assignments.rbegin()->second, L"num_assign");
}

TEST(Erase, RegistersOnlyTheSubscripts)
{
    expectCases({
        {L"10 erase a(1),b(1)", {}, {}},
        {L"10 erase a$(i)", {}, {L"i ref num_value"}},
        {L"10 erase a(1),", {syntaxError}, {}},
        {L"10 erase a", {syntaxError}, {L"erase set num_assign"}},
    });
}

TEST(DefFn, OneNumericParameterAndNothingRegisteredButTheBody)
{
    expectCases({
        {L"10 def fna(x)=x*2", {}, {L"x ref num_value"}},
        {L"10 def fn a (x) = x", {}, {L"x ref num_value"}},
        {L"10 deffnab(x)=x+y", {}, {L"x ref num_value", L"y ref num_value"}},
        // Each of these fails as DEF FN; the numeric assignment then takes the name DEFFN.
        {L"10 def fna$(x)=x$", {syntaxError}, {L"deffn set num_assign"}},
        {L"10 def fna=1", {syntaxError}, {L"deffn set num_assign"}},
        {L"10 def fna(x,y)=x", {syntaxError}, {L"deffn set num_assign"}},
        {L"10 def fnabcdef(x)=x", {syntaxError}, {L"deffn set num_assign"}},
        {L"10 def fna()=1", {syntaxError}, {L"deffn set num_assign"}},
    });
}

TEST(DefUsr, TakesAnAddressAndNoNumber)
{
    expectCases({
        {L"10 def usr=&hc000", {}, {}},
        {L"10 def usr = a", {}, {L"a ref num_value"}},
        {L"10 def usr1=&hc000", {syntaxError}, {L"defus set num_assign"}},
    });
}

TEST(PokeOutKey, TwoOperands)
{
    expectCases({
        {L"10 poke &hc000,0", {}, {}},
        {L"10 poke a,b", {}, {L"a ref num_value", L"b ref num_value"}},
        {L"10 out 1,2", {}, {}},
        {L"10 key 1,\"run\"", {}, {}},
        {L"10 key n,k$", {}, {L"n ref num_value", L"k$ ref str_value"}},
        {L"10 poke 1", {syntaxError}, {L"poke1 set num_assign"}},
        {L"10 key 1,2", {syntaxError}, {L"key1 set num_assign"}},
    });
}

TEST(Wait, SecondOperandOptionalThirdAfterItsComma)
{
    expectCases({
        {L"10 wait 1,2", {}, {}},
        {L"10 wait 1,,3", {}, {}},
        {L"10 wait 1,2,3", {}, {}},
        {L"10 wait 1,", {}, {}},
        {L"10 wait 1", {syntaxError}, {L"wait1 set num_assign"}},
        {L"10 wait 1,2,", {syntaxError}, {}},
        {L"10 wait 1,,", {syntaxError}, {}},
    });
}

// Statements of this group inside the THEN part of IF: a plain mismatch there is the part's
// error, an expectation failure the line's.
TEST(DataIoInThenPart, ExpectationFailureStillFailsTheLine)
{
    ParserStatus accepted;
    checkLine(L"10 if a then print a:input b", accepted);
    EXPECT_TRUE(accepted.errors.empty());

    ParserStatus mismatch;
    checkLine(L"10 if a then close #1", mismatch);
    EXPECT_EQ(messagesOf(mismatch), std::vector<std::wstring>{partial(L"THENCLOSE#1")});

    ParserStatus aborted;
    checkLine(L"10 if a then dim a(1),", aborted);
    EXPECT_EQ(messagesOf(aborted), std::vector<std::wstring>{syntaxError});
}
