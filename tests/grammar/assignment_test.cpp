// Assignments, LET, FOR and NEXT through the line parse: what each line is accepted as, its
// partial-syntax messages, and the variables it registers as written and as read.
#include "console/babel.h"
#include "grammar/parse_line.h"
#include "tests/grammar/grammar_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each use reads "name set context" for a write or "name ref context" for a read, and an array's
// name ends in "()". Messages are compared in order, uses are not.
struct LineCase {
    std::wstring line;
    std::vector<std::wstring> messages;
    std::vector<std::wstring> uses;
};

// Every line gets a fresh status, so names and messages of one case cannot satisfy another.
void expectCases(const std::vector<LineCase>& cases)
{
    for (const LineCase& c : cases) {
        ParserStatus status;
        checkLine(c.line, status);
        EXPECT_EQ(messagesOf(status), c.messages) << narrow(c.line);
        // Sorted in a copy, so that a case can list its uses in reading order.
        std::vector<std::wstring> uses = c.uses;
        std::sort(uses.begin(), uses.end());
        EXPECT_EQ(usesOf(status), uses) << narrow(c.line);
        // None of these statements jumps, so a number such as the 10 after TO must not be taken
        // for a line reference.
        EXPECT_TRUE(status.lineRefs.empty()) << narrow(c.line);
    }
}

} // namespace

// The right side is cut out up to the colon or apostrophe, without its blanks, and then checked
// alone. If it does not match, a partial message shows it and the line goes on: after "b = 2 )"
// the assignment to C is still registered. Names read on the way stay registered, so "a$" leaves
// both the string A$ and the numeric A.
TEST(NumericAssignment, RightSideIsCheckedOnItsOwn)
{
    expectCases({
        {L"10 a=1", {}, {L"a set num_assign"}},
        {L"10 a=", {partial(L"")}, {L"a set num_assign"}},
        {L"10 a=b c", {}, {L"a set num_assign", L"bc ref num_value"}},
        {L"10 a=b=c", {}, {L"a set num_assign", L"b ref num_value", L"c ref num_value"}},
        {L"10 a=1)", {partial(L"1)")}, {L"a set num_assign"}},
        {L"10 x=+a", {partial(L"+A")}, {L"x set num_assign"}},
        {L"10 x=(a", {partial(L"(A")}, {L"x set num_assign", L"a ref num_value"}},
        {L"10 x=a$", {partial(L"A$")}, {L"x set num_assign", L"a$ ref str_value", L"a ref num_value"}},
        {L"10 a = 1 : b = 2 ) : c = 3", {partial(L"2)")}, {L"a set num_assign", L"b set num_assign", L"c set num_assign"}},
        {L"10 a=1:b=2", {}, {L"a set num_assign", L"b set num_assign"}},
        {L"10 a=1'x=2", {}, {L"a set num_assign"}},
        {L"10 a=1:", {}, {L"a set num_assign"}},
    });
}

// An operator promises an operand. When that is missing, the line fails with a syntax error
// instead of the partial message that "1)" gets. What was registered up to that point stays,
// including the statements before it.
TEST(NumericAssignment, ExpectationPointInsideTheRightSideFailsTheLine)
{
    expectCases({
        {L"10 a=1+", {syntaxError}, {L"a set num_assign"}},
        {L"10 a=b*", {syntaxError}, {L"a set num_assign", L"b ref num_value"}},
        {L"10 a=1:b=c and", {syntaxError}, {L"a set num_assign", L"b set num_assign", L"c ref num_value"}},
    });
}

// The target is registered as soon as it is read, before "=" is looked for. An unclosed subscript
// registers nothing, not even the plain name.
TEST(NumericAssignment, TargetsAndFailedTargetsStayRegistered)
{
    expectCases({
        {L"10 a(i)=1", {}, {L"a() set num_assign", L"i ref num_value"}},
        {L"10 a (i, j+1) = 2", {}, {L"a() set num_assign", L"i ref num_value", L"j ref num_value"}},
        {L"10 a b c=1", {}, {L"abc set num_assign"}},
        // Five characters at most: ABCDE is registered, then "=" is missing at F.
        {L"10 abcdef=1", {syntaxError}, {L"abcde set num_assign"}},
        {L"10 a", {syntaxError}, {L"a set num_assign"}},
        {L"10 a(1", {syntaxError}, {}},
    });
}

// The captured part stops before the backtick, which no statement can take, so the line fails
// without a partial message. Tabs are dropped like spaces.
TEST(NumericAssignment, RightSideEndsBeforeACharacterThatIsNotPrintable)
{
    expectCases({
        {L"10 a=1`", {syntaxError}, {L"a set num_assign"}},
        {L"10 a=1\t+\t2", {}, {L"a set num_assign"}},
    });
}

// A string literal in a captured part is one piece: a colon or apostrophe inside it does not end
// the part, and its blanks stay.
TEST(NumericAssignment, StringLiteralsInTheRightSideAreOnePiece)
{
    // In the third case the blank before the literal goes and the two inside it stay, which gives
    // 1"X  Y" in the message.
    expectCases({
        {L"10 a=len(\"a:b\")", {}, {L"a set num_assign"}},
        {L"10 a=len(\"it's\"):b=1", {}, {L"a set num_assign", L"b set num_assign"}},
        {L"10 a=1 \"x  y\"", {partial(L"1\"X  Y\"")}, {L"a set num_assign"}},
        {L"10 a=\":\"", {partial(L"\":\"")}, {L"a set num_assign"}},
    });
}

// There is no separate check of a captured text here, so a wrong right side is a syntax error of
// the line and never a partial message. Compare "a$=" with "a=" in the numeric cases. B$ is
// registered before the faulty operand after "+" is met.
TEST(StringAssignment, RightSideIsParsedDirectly)
{
    expectCases({
        {L"10 a$=\"x\"", {}, {L"a$ set str_assign"}},
        {L"10 a$=b$+c$+\"d\"", {}, {L"a$ set str_assign", L"b$ ref str_value", L"c$ ref str_value"}},
        {L"10 a$(i)=b$", {}, {L"a$() set str_assign", L"i ref num_value", L"b$ ref str_value"}},
        {L"10 a$=1", {syntaxError}, {L"a$ set str_assign"}},
        {L"10 a$=", {syntaxError}, {L"a$ set str_assign"}},
        {L"10 a$=b$+", {syntaxError}, {L"a$ set str_assign", L"b$ ref str_value"}},
        {L"10 a$=b$+1", {syntaxError}, {L"a$ set str_assign", L"b$ ref str_value"}},
        {L"10 abcde$=\"x\"", {}, {L"abcde$ set str_assign"}},
    });
}

// No blank is needed after the keyword, so "letter=1" assigns to TER. Once "a$=" has been read
// after LET, a string must follow; the 1 fails the line, and no second attempt registers a longer
// name.
TEST(Let, TakesEitherAssignmentOrLeavesTheTextToTheAssignments)
{
    expectCases({
        {L"10 let a=1", {}, {L"a set num_assign"}},
        {L"10 let a$=\"x\"", {}, {L"a$ set str_assign"}},
        {L"10 let a=", {partial(L"")}, {L"a set num_assign"}},
        {L"10 letter=1", {}, {L"ter set num_assign"}},
        // LET fails quietly; the assignment then takes LET for a name and fails at the missing "=".
        {L"10 let", {syntaxError}, {L"let set num_assign"}},
        {L"10 let$=\"x\"", {}, {L"let$ set str_assign"}},
        {L"10 let a$=1", {syntaxError}, {L"a$ set str_assign"}},
    });
}

// The start value runs up to TO, the end value up to STEP or the end of the statement, and each is
// checked alone, so one line can give two partial messages, as "1)" and "2)" do. An empty end
// value after TO is such a message as well. Stop words inside a string literal do not count.
TEST(For, LimitsAreCheckedOnTheirOwn)
{
    expectCases({
        {L"10 for i=1 to 10 step 2", {}, {L"i set st_for"}},
        {L"10 for i = a to b step c", {}, {L"i set st_for", L"a ref num_value", L"b ref num_value", L"c ref num_value"}},
        {L"10 for i=1 to 9 step -1:next i", {}, {L"i set st_for", L"i ref st_next"}},
        {L"10 for i=1 to n'loop", {}, {L"i set st_for", L"n ref num_value"}},
        {L"10 for i=1) to 2)", {partial(L"1)"), partial(L"2)")}, {L"i set st_for"}},
        {L"10 for i=1 to", {partial(L"")}, {L"i set st_for"}},
        // The stop word is found inside TOTAL: start value empty, end value TALTO5.
        {L"10 for i=total to 5", {partial(L""), partial(L"TALTO5")}, {L"i set st_for", L"talto ref num_value"}},
        // The limits take every character, also one that is not printable; the check judges it.
        {L"10 for i=1` to 2", {partial(L"1`")}, {L"i set st_for"}},
        {L"10 for i=len(\"to\") to len(\"a:step\")", {}, {L"i set st_for"}},
    });
}

// A missing "=" or TO is a syntax error, in contrast to an empty limit. The loop variable is
// registered before "=" is looked for; with "a$" or "a(1)" it is the plain A, and the next
// character fails the line.
TEST(For, EverythingAfterTheKeywordIsRequired)
{
    expectCases({
        {L"10 for i=1", {syntaxError}, {L"i set st_for"}},
        {L"10 for i", {syntaxError}, {L"i set st_for"}},
        {L"10 for", {syntaxError}, {}},
        {L"10 for a$=1 to 2", {syntaxError}, {L"a set st_for"}},
        {L"10 for a(1)=1 to 2", {syntaxError}, {L"a set st_for"}},
        // STEP without a value is left over; the assignment then takes it for a name.
        {L"10 for i=1 to 9 step", {syntaxError}, {L"i set st_for", L"step set num_assign"}},
        {L"10 for i=1 to 9 step 1+", {syntaxError}, {L"i set st_for"}},
        {L"10 for i=1+ to 9", {syntaxError}, {L"i set st_for"}},
        // FORMAT begins with the keyword, so it is FOR MAT and never an assignment.
        {L"10 format=1", {syntaxError}, {L"mat set st_for"}},
    });
}

// The list may be absent, but a comma demands another name. The names count as read, not written.
// For "a$" the numeric A is registered before the "$" is found to be left over.
TEST(Next, NamesPlainNumericVariables)
{
    expectCases({
        {L"10 next", {}, {}},
        {L"10 next i", {}, {L"i ref st_next"}},
        {L"10 next i,j", {}, {L"i ref st_next", L"j ref st_next"}},
        {L"10 next i ,\tj , k", {}, {L"i ref st_next", L"j ref st_next", L"k ref st_next"}},
        {L"10 next i,", {syntaxError}, {L"i ref st_next"}},
        {L"10 next a$", {syntaxError}, {L"a ref st_next"}},
    });
}

TEST(Assignments, MessagesCarryThePositionOfTheirLine)
{
    ParserStatus status;
    checkLine(L"10 a=1", status);
    checkLine(L"20 b=)", status);
    checkLine(L"30 for i=1 to )", status);
    // Stops the test here if the count differs, as the lines below index both entries.
    ASSERT_EQ(status.errors.size(), 2u);
    EXPECT_EQ(status.errors[0].position.textLine, 2);
    EXPECT_EQ(status.errors[0].position.basicLine, 20);
    EXPECT_EQ(status.errors[1].position.textLine, 3);
    EXPECT_EQ(status.errors[1].position.basicLine, 30);
    // B is registered with its position although its right side failed. Both levels of the map use
    // the same name as key here.
    const VariableInfo& b = status.variables.at(L"b").at(L"b");
    ASSERT_EQ(b.assignments.size(), 1u);
    EXPECT_EQ(b.assignments.begin()->first.textLine, 2);
    EXPECT_EQ(b.assignments.begin()->first.basicLine, 20);
}

// The sample program uses only the statements of this group and must check clean.
TEST(ExampleProgram, EveryLineOfLoopsBasParsesWithoutAMessage)
{
    // The sample is found relative to this source file, so the working directory of the test run
    // does not matter, but the source tree has to be present.
    const std::string source = __FILE__;
    const std::string path = source.substr(0, source.rfind('/')) + "/../../examples/loops.bas";
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::wstring text = sjisToWide(bytes.str());
    std::vector<std::wstring> lines;
    std::wistringstream in(text);
    for (std::wstring line; std::getline(in, line, L'\n');) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        // The parser is given lower-case lines, as in the cases above. Only A to Z are changed;
        // full-width capitals stay.
        std::transform(line.begin(), line.end(), line.begin(),
                       [](wchar_t c) { return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c; });
        lines.push_back(line);
    }
    // A file cut short or read as empty would otherwise pass without checking anything.
    ASSERT_GE(lines.size(), 24u);
    // Shared by all lines, since jump targets and defined lines have to be gathered over the whole
    // program.
    ParserStatus status;
    for (const std::wstring& line : lines) {
        if (line.empty()) {
            // An empty line is not parsed, so it has to be counted here, or the positions of all
            // later lines would be one too low.
            ++status.position.textLine;
            continue;
        }
        checkLine(line, status);
    }
    EXPECT_EQ(messagesOf(status), std::vector<std::wstring>{});
    // Checked after the last line, because a jump may lead forward to a line that was not yet
    // defined when it was read.
    for (const LineRef& ref : status.lineRefs)
        EXPECT_EQ(status.definedLines.count(ref.target), 1u) << "jump to " << ref.target;
}
