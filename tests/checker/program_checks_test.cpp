// The checks after the last line: missing jump targets, variable warnings, ordering.
#include "checker/program_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A message flattened to the values the tests compare, so that whole lists, order included, can be
// checked with one EXPECT_EQ.
struct Seen {
    int kind;
    int textLine;
    int basicLine;
    std::wstring text;
    bool operator==(const Seen& o) const
    {
        return kind == o.kind && textLine == o.textLine && basicLine == o.basicLine && text == o.text;
    }
};

// Found by GoogleTest when a comparison fails. The text is left out because a wide string cannot
// go into a narrow stream as it is.
std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    return os << "{kind " << s.kind << ", text line " << s.textLine << ", BASIC line " << s.basicLine << "}";
}

std::vector<Seen> seen(const std::vector<Message>& messages)
{
    std::vector<Seen> result;
    for (const Message& m : messages)
        result.push_back({m.kind, m.position.textLine, m.position.basicLine, m.text});
    return result;
}

// A use of a variable on a numbered text line, as the grammar would register it.
void use(ParserStatus& status, int textLine, int basicLine, const wchar_t* name, VarUsage usage,
         const wchar_t* context = L"num_value")
{
    // registerVariable takes no position, so it has to be set beforehand; the warnings expected
    // below carry the position of the use.
    status.position = {textLine, basicLine};
    status.registerVariable(name, usage, false, context);
}

std::wstring missingLine(int n) { return L"BASIC行" + std::to_wstring(n) + L"は存在しません"; }
std::wstring neverAssigned(const std::wstring& n) { return L"変数[" + n + L"]はどこからも代入されていません"; }
std::wstring neverReferenced(const std::wstring& n) { return L"変数[" + n + L"]はどこからも参照されていません"; }
// Takes both the shared identity and the full name, since the message is given for each name
// separately.
std::wstring severalNames(const std::wstring& id, const std::wstring& n)
{
    return L"[" + id + L"]として識別される変数が複数存在します[" + n + L"]";
}

} // namespace

TEST(ProgramChecks, JumpsToLinesThatNoLineDefines)
{
    ParserStatus status;
    status.position = {1, 10};
    status.setLineNumber(10);
    status.addLineReference(30);  // defined later: fine
    status.addLineReference(99);
    status.addLineReference(99);  // every jump on its own
    status.position = {2, -1};
    status.setLineNumber(30);
    status.position = {3, -1};
    status.setLineNumber(40);     // stands at the start of a line that then failed
    status.position = {4, 50};
    status.addLineReference(40);
    // A negative target is reported like any other, with its sign in the text.
    status.addLineReference(-1294967296);
    checkProgram(status);
    EXPECT_EQ(seen(status.errors), (std::vector<Seen>{{3, 1, 10, missingLine(99)},
                                                       {3, 1, 10, missingLine(99)},
                                                       {3, 4, 50, missingLine(-1294967296)}}));
    EXPECT_TRUE(status.warnings.empty());
}

TEST(ProgramChecks, SeveralNamesOfOneIdentity)
{
    // 10 COUNT=1 / 20 PRINT COST
    ParserStatus status;
    // COUNT and COST share the identity CO, their first two letters. Lower-case names come back in
    // upper case in the messages.
    use(status, 1, 10, L"count", VarUsage::Assign, L"num_assign");
    use(status, 2, 20, L"cost", VarUsage::Reference);
    checkProgram(status);
    // Each name gets the clash warning (11) at its own use, then the one about its usage: COUNT is
    // only assigned (10), COST only read (9). Within a text line, 11 comes first.
    EXPECT_EQ(seen(status.warnings), (std::vector<Seen>{{11, 1, 10, severalNames(L"CO", L"COUNT")},
                                                         {10, 1, 10, neverReferenced(L"COUNT")},
                                                         {11, 2, 20, severalNames(L"CO", L"COST")},
                                                         {9, 2, 20, neverAssigned(L"COST")}}));
    EXPECT_TRUE(status.errors.empty());
}

TEST(ProgramChecks, ForLoopVariablesNeedNotBeRead)
{
    ParserStatus status;
    use(status, 1, 10, L"i", VarUsage::Assign, L"st_for");
    use(status, 2, 20, L"j", VarUsage::Assign, L"st_for");
    use(status, 3, 30, L"j", VarUsage::Assign, L"num_assign");
    checkProgram(status);
    EXPECT_EQ(seen(status.warnings), (std::vector<Seen>{{10, 3, 30, neverReferenced(L"J")}}));
}

TEST(ProgramChecks, NeverAssignedOncePerTextLine)
{
    ParserStatus status;
    use(status, 1, 10, L"a$", VarUsage::Reference);
    use(status, 1, 10, L"a$", VarUsage::Reference);
    use(status, 3, 30, L"a$", VarUsage::Reference);
    use(status, 4, -1, L"b", VarUsage::Reference);
    // B is assigned only after it was read, and that is enough: the check asks whether an
    // assignment exists anywhere, not whether it comes first.
    use(status, 5, 50, L"b", VarUsage::Assign);
    checkProgram(status);
    EXPECT_EQ(seen(status.warnings),
              (std::vector<Seen>{{9, 1, 10, neverAssigned(L"A$")}, {9, 3, 30, neverAssigned(L"A$")}}));
}

TEST(ProgramChecks, TheNameAsWrittenDecidesNotTheIdentity)
{
    ParserStatus status;
    use(status, 1, 10, L"abc", VarUsage::Assign, L"num_assign");
    use(status, 2, 20, L"abd", VarUsage::Reference);
    use(status, 2, 20, L"abd", VarUsage::Assign, L"num_assign");
    checkProgram(status);
    EXPECT_EQ(seen(status.warnings), (std::vector<Seen>{{11, 1, 10, severalNames(L"AB", L"ABC")},
                                                         {10, 1, 10, neverReferenced(L"ABC")},
                                                         {11, 2, 20, severalNames(L"AB", L"ABD")},
                                                         {11, 2, 20, severalNames(L"AB", L"ABD")}}));
}

TEST(ProgramChecks, MessagesAreSortedStablyByTextLineOnly)
{
    ParserStatus status;
    status.errors.push_back({1, {6, 60}, L"six"});
    status.errors.push_back({1, {2, 90}, L"two-a"});
    status.errors.push_back({4, {5, 10}, L"five"});
    status.errors.push_back({2, {2, 20}, L"two-b"});
    status.warnings.push_back({12, {3, 30}, L"w3"});
    status.position = {5, 50};
    status.addLineReference(77);
    status.position = {1, 10};
    status.registerVariable(L"x", VarUsage::Reference, false, L"num_value");
    checkProgram(status);

    std::vector<std::wstring> errorTexts;
    for (const Message& m : status.errors)
        errorTexts.push_back(m.text);
    EXPECT_EQ(errorTexts, (std::vector<std::wstring>{L"two-a", L"two-b", L"five", missingLine(77), L"six"}));
    // The size is asserted first because a failed ASSERT leaves the test before the indexing below
    // could go out of range.
    ASSERT_EQ(status.warnings.size(), 2u);
    EXPECT_EQ(status.warnings[0].kind, 9);
    EXPECT_EQ(status.warnings[1].text, L"w3");
}

TEST(ProgramChecks, NothingToSayLeavesTheListsAlone)
{
    ParserStatus status;
    // With no jumps and no variables registered, the error already present must be neither dropped
    // nor doubled.
    status.errors.push_back({1, {1, -1}, L"a"});
    checkProgram(status);
    ASSERT_EQ(status.errors.size(), 1u);
    EXPECT_TRUE(status.warnings.empty());
}
