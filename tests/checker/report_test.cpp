// The variable list and the message sections, fed through the run state directly.
#include "checker/program_checks.h"
#include "checker/report.h"
#include "console/babel.h"
#include "console/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The report in one encoding; the switch is put back afterwards.
std::string render(const ParserStatus& status, bool utf8, bool withVariables)
{
    // utf8Output is a global, so a test that left it changed would alter the output of the tests
    // after it.
    const bool saved = utf8Output;
    utf8Output = utf8;
    std::ostringstream out;
    if (withVariables)
        printVariableList(out, status);
    printMessages(out, status);
    utf8Output = saved;
    return out.str();
}

void use(ParserStatus& status, int textLine, int basicLine, const wchar_t* name, VarUsage usage,
         const wchar_t* context = L"num_value")
{
    // registerVariable takes no line, so the position has to be set first; it supplies the numbers
    // the report prints for this use.
    status.position = {textLine, basicLine};
    status.registerVariable(name, usage, false, context);
}

} // namespace

TEST(Report, VariableListHeadsEveryNameWithItsIdentity)
{
    ParserStatus status;
    use(status, 1, 10, L"ab", VarUsage::Assign, L"num_assign");
    use(status, 2, 20, L"ab", VarUsage::Reference);
    use(status, 3, 30, L"ab", VarUsage::Assign, L"num_assign");
    // COUNT and COST are both headed CO, yet stay two entries. COST is listed first although it is
    // registered second, so the list does not follow the order of registration.
    use(status, 4, 40, L"count", VarUsage::Assign, L"num_assign");
    use(status, 5, 50, L"cost", VarUsage::Reference);
    // -1 stands for a line without a BASIC number. The variable list prints it as it is, whereas
    // the messages show N/A.
    use(status, 6, -1, L"z$", VarUsage::Reference);
    use(status, 7, 70, L"i", VarUsage::Assign, L"st_for");
    EXPECT_EQ(render(status, true, true),
              "変数一覧: \n"
              "変数名: [ 代入行番号リスト ][ 参照行番号リスト ] \n"
              "AB:\t[ 10 30 ][ 20 ]\n"
              "CO:\t[ ][ 50 ]\n"
              "CO:\t[ 40 ][ ]\n"
              "I:\t[ 70 ][ ]\n"
              "Z$:\t[ ][ -1 ]\n");
}

TEST(Report, WithoutVariablesOnlyTheHeadings)
{
    ParserStatus status;
    EXPECT_EQ(render(status, true, true), "変数一覧: \n変数名: [ 代入行番号リスト ][ 参照行番号リスト ] \n");
    EXPECT_EQ(render(status, false, false), "");
}

TEST(Report, ErrorsThenWarningsWithTextAndBasicLines)
{
    ParserStatus status;
    status.position = {3, 30};
    status.addLineReference(99);
    use(status, 4, -1, L"k", VarUsage::Reference);
    status.position = {5, -1};
    status.errors.push_back({1, status.position, L"シンタックスエラー[X]"});
    checkProgram(status);
    const std::string expected = "エラー:\n"
                                 "テキスト行:3 BASIC行:30 BASIC行99は存在しません\n"
                                 "テキスト行:5 BASIC行:N/A シンタックスエラー[X]\n"
                                 "警告:\n"
                                 "テキスト行:4 BASIC行:N/A 変数[K]はどこからも代入されていません\n";
    EXPECT_EQ(render(status, true, false), expected);
    // The Shift_JIS report must be the same text in other bytes, so the expectation is converted
    // rather than written twice.
    EXPECT_EQ(render(status, false, false), wideToSjis(utf8ToWide(expected)));
}

TEST(Report, WarningsAloneHaveNoErrorHeading)
{
    ParserStatus status;
    status.position = {2, 20};
    status.warnTrailingText(L"x");
    EXPECT_EQ(render(status, true, false),
              "警告:\nテキスト行:2 BASIC行:20 "
              "行番号の後に余分な記述があります。エラーにはなりませんが、意図した記述ですか？(X)\n");
}
