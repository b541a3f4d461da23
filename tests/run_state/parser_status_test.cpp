// The run state: line numbers, jumps, ranges, trailing-text warnings and registration.
#include "run_state/parser_status.h"

#include <boost/regex.hpp>
#include <gtest/gtest.h>

#include <random>

#include <string>
#include <vector>

namespace {

// The parts of a message that these tests compare. With operator== whole vectors can be compared,
// so the number and order of messages count too.
struct MessageSummary {
    int kind;
    int textLine;
    int basicLine;
    std::wstring text;
    bool operator==(const MessageSummary& o) const
    {
        return kind == o.kind && textLine == o.textLine && basicLine == o.basicLine && text == o.text;
    }
};

std::vector<MessageSummary> summarise(const std::vector<Message>& messages)
{
    std::vector<MessageSummary> result;
    for (const Message& m : messages)
        result.push_back({m.kind, m.position.textLine, m.position.basicLine, m.text});
    return result;
}

// Feeds one line number per text line, as the line loop and the line-number rule do.
ParserStatus numberLines(const std::vector<int>& numbers)
{
    ParserStatus status;
    for (int n : numbers) {
        ++status.position.textLine;
        // The previous number is wiped from the position before each call, so the order check has
        // to draw on other state of the run.
        status.position.basicLine = -1;
        status.setLineNumber(n);
    }
    return status;
}

const wchar_t* const ascending = L"行番号が昇順になっていません";
const wchar_t* const duplicate = L"行番号に重複があります";

} // namespace

TEST(ParserStatus, StartsAtTextLineZeroWithoutBasicLine)
{
    ParserStatus status;
    EXPECT_EQ(status.position.textLine, 0);
    EXPECT_EQ(status.position.basicLine, -1);
    EXPECT_FALSE(status.inPlay);
    EXPECT_FALSE(status.inTalk);
    EXPECT_TRUE(status.errors.empty());
    EXPECT_TRUE(status.warnings.empty());
}

TEST(ParserStatus, LineNumberOrderAndDuplicates)
{
    struct Case {
        std::vector<int> numbers;
        std::vector<MessageSummary> expected;
    };
    const Case cases[] = {
        {{10, 20, 30}, {}},
        {{10, 20, 20}, {{4, 3, 20, ascending}, {4, 3, 20, duplicate}}},
        {{10, 30, 20}, {{4, 3, 20, ascending}}},
        {{10, 20, 10}, {{4, 3, 10, ascending}, {4, 3, 10, duplicate}}},
        {{65535}, {}},
        {{0}, {}},
        {{-1294967296}, {}},
        {{100, 5, 200, 5}, {{4, 2, 5, ascending}, {4, 4, 5, ascending}, {4, 4, 5, duplicate}}},
    };
    for (const Case& c : cases) {
        ParserStatus status = numberLines(c.numbers);
        EXPECT_EQ(summarise(status.errors), c.expected) << "first number " << c.numbers.front();
        // A number that drew a message still becomes the current line number.
        EXPECT_EQ(status.position.basicLine, c.numbers.back());
        // Repeated numbers are stored once: 10, 20, 20 leaves two defined lines.
        EXPECT_EQ(status.definedLines.size(), std::set<int>(c.numbers.begin(), c.numbers.end()).size());
    }
}

TEST(ParserStatus, LineReferencesKeepThePositionOfTheJump)
{
    ParserStatus status;
    status.position = {3, 30};
    status.addLineReference(100);
    status.addLineReference(100);
    // Moving the position afterwards must not alter the two entries already stored, so each
    // reference needs its own copy of it. The -1 stands for a jump on a line without a number and
    // is stored as it is.
    status.position = {4, -1};
    status.addLineReference(5);
    ASSERT_EQ(status.lineRefs.size(), 3u);
    EXPECT_EQ(status.lineRefs[0].position.textLine, 3);
    EXPECT_EQ(status.lineRefs[0].position.basicLine, 30);
    EXPECT_EQ(status.lineRefs[1].target, 100);
    EXPECT_EQ(status.lineRefs[2].position.basicLine, -1);
    EXPECT_EQ(status.lineRefs[2].target, 5);
    // Adding a reference reports nothing, even though none of the targets is defined in this run
    // state.
    EXPECT_TRUE(status.errors.empty());
}

TEST(ParserStatus, AddRangeStoresByTypeAndIgnoresUnknownTypes)
{
    ParserStatus status;
    // Bounds are stored in the order given, without swapping them when the first is larger.
    status.addRange(300, 200, RangeType::Play);
    status.addRange(-5, 5, RangeType::Digit);
    status.addRange(1, 2, RangeType::Digit);
    // Values outside the enumeration must be dropped before they are used as an index, since
    // ranges has no place for 4 or -1.
    status.addRange(7, 7, static_cast<RangeType>(4));
    status.addRange(7, 7, static_cast<RangeType>(-1));
    ASSERT_EQ(status.ranges[0].size(), 1u);
    EXPECT_EQ(status.ranges[0][0].from, 300);
    EXPECT_EQ(status.ranges[0][0].to, 200);
    EXPECT_TRUE(status.ranges[1].empty());
    EXPECT_TRUE(status.ranges[2].empty());
    ASSERT_EQ(status.ranges[3].size(), 2u);
    EXPECT_EQ(status.ranges[3][0].from, -5);
    EXPECT_EQ(status.ranges[3][1].to, 2);
}

TEST(ParserStatus, TrailingTextWarningIsUpperCasedAtTheCurrentPosition)
{
    ParserStatus status;
    status.position = {7, 70};
    status.warnTrailingText(L"abc:1");
    // The %1% must come out as written and not be taken for a placeholder of the message. The wide
    // x and the kana stay, and only the z changes.
    status.warnTrailingText(L"ｘかz%1%");
    EXPECT_EQ(summarise(status.warnings),
              (std::vector<MessageSummary>{
                  {12, 7, 70, L"行番号の後に余分な記述があります。エラーにはなりませんが、意図した記述ですか？(ABC:1)"},
                  {12, 7, 70, L"行番号の後に余分な記述があります。エラーにはなりませんが、意図した記述ですか？(ｘかZ%1%)"}}));
    EXPECT_TRUE(status.errors.empty());
}

TEST(ParserStatus, UpperCasingTouchesAsciiLettersOnly)
{
    // The characters next to the letter ranges, {, ` and @, catch a range that is off by one, and
    // the wide and accented letters catch a conversion that depends on the locale.
    EXPECT_EQ(upperCaseAscii(L"az{`@AZ09ａｚかπé"), L"AZ{`@AZ09ａｚかπé");
    EXPECT_EQ(upperCaseAscii(L""), L"");
}

TEST(VariableRegistration, NameAsWrittenAndIdentity)
{
    // The written form turns everything from the first ( to the last ) into () and drops blanks
    // but not tabs. The identity then cuts each run of lower-case letters to two: abc12def gives
    // ab12de, and names(a(1)) gives names() and na(). An unclosed subscript stays as it is, and
    // isArray appends ().
    struct Case {
        const wchar_t* name;
        bool isArray;
        const wchar_t* written;
        const wchar_t* identity;
    };
    const Case cases[] = {
        {L"abc", false, L"abc", L"ab"},
        {L"a b c", false, L"abc", L"ab"},
        {L"count$", false, L"count$", L"co$"},
        {L"a(i,j+1)", false, L"a()", L"a()"},
        {L"ab$ (x)", false, L"ab$()", L"ab$()"},
        {L"names(a(1))", false, L"names()", L"na()"},
        {L"x1yz2", false, L"x1yz2", L"x1yz2"},
        {L"abc12def", false, L"abc12def", L"ab12de"},
        {L"arr", true, L"arr()", L"ar()"},
        {L"a(1", false, L"a(1", L"a(1"},
        {L"a\tb", false, L"a\tb", L"a\tb"},
        {L"a(1)+b(2)", false, L"a()", L"a()"},
        {L"abc$(1)", false, L"abc$()", L"ab$()"},
        {L"a1b", false, L"a1b", L"a1b"},
        {L"x", false, L"x", L"x"},
    };
    for (const Case& c : cases) {
        ParserStatus status;
        status.position = {1, 10};
        status.registerVariable(c.name, VarUsage::Reference, c.isArray, L"num_value");
        ASSERT_EQ(status.variables.size(), 1u) << c.name;
        // The outer map is keyed by identity, the inner one by the written form, and the entry
        // repeats both keys.
        const auto& identity = *status.variables.begin();
        EXPECT_EQ(identity.first, c.identity) << c.name;
        ASSERT_EQ(identity.second.size(), 1u) << c.name;
        const auto& entry = *identity.second.begin();
        EXPECT_EQ(entry.first, c.written) << c.name;
        EXPECT_EQ(entry.second.name, c.written) << c.name;
        EXPECT_EQ(entry.second.identity, c.identity) << c.name;
    }
}

TEST(VariableRegistration, FirstUseOfATextLineWins)
{
    ParserStatus status;
    status.position = {2, 20};
    status.registerVariable(L"i", VarUsage::Reference, false, L"num_value");
    // A second reference on the same text line is ignored, so num_value stays.
    status.registerVariable(L"i", VarUsage::Reference, false, L"st_for");
    // Assignments are kept apart from references, so this one is recorded although the line
    // already has a reference.
    status.registerVariable(L"i", VarUsage::Assign, false, L"st_for");
    // Same text line, other line number: the next assignment still counts as a repeat, and the
    // entry keeps line number 20.
    status.position = {2, 25};
    status.registerVariable(L"i", VarUsage::Assign, false, L"num_assign");
    status.position = {3, 30};
    status.registerVariable(L"i", VarUsage::Reference, false, L"st_next");

    const VariableInfo& info = status.variables.at(L"i").at(L"i");
    ASSERT_EQ(info.references.size(), 2u);
    EXPECT_EQ(info.references.begin()->second, L"num_value");
    EXPECT_EQ(info.references.rbegin()->first.textLine, 3);
    EXPECT_EQ(info.references.rbegin()->second, L"st_next");
    ASSERT_EQ(info.assignments.size(), 1u);
    EXPECT_EQ(info.assignments.begin()->first.basicLine, 20);
    EXPECT_EQ(info.assignments.begin()->second, L"st_for");
}

TEST(VariableRegistration, NamesOfOneIdentityAreGroupedInOrder)
{
    ParserStatus status;
    status.position = {1, 10};
    status.registerVariable(L"count", VarUsage::Assign, false, L"num_assign");
    status.position = {2, 20};
    status.registerVariable(L"cost", VarUsage::Reference, false, L"num_value");
    status.registerVariable(L"c o", VarUsage::Reference, false, L"num_value");
    ASSERT_EQ(status.variables.size(), 1u);
    const auto& names = status.variables.at(L"co");
    std::vector<std::wstring> keys;
    for (const auto& entry : names)
        keys.push_back(entry.first);
    // The keys follow the order of the written names, not that of registration: c o came last but
    // is listed first, as co.
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"co", L"cost", L"count"}));
}

// The forms of a name are those that the three replacements of their definition give, for
// names of every shape: subscripts (nested, unclosed, several), blanks, tabs, other letters.
TEST(VariableRegistration, FormsAreThoseOfTheirReplacements)
{
    const auto replaced = [](const std::wstring& text, const wchar_t* pattern, const wchar_t* format) {
        // With format_all, parentheses are special in the replacement text too, which is why the
        // first format below escapes them.
        return boost::regex_replace(text, boost::wregex(pattern), format, boost::match_default | boost::format_all);
    };
    // The fixed seed gives the same names on every run, so the n shown with a failure leads back
    // to its name.
    std::mt19937 rng(7);
    // Doubled characters are drawn twice as often, which makes subscripts and $ more frequent.
    const std::wstring alphabet = L"abcxyz09$$(()) ,\t\"+A\u3042\r";
    for (int n = 0; n < 3000; ++n) {
        std::wstring name;
        // Lengths run from 0 to 11, so empty names are tried as well.
        for (int k = rng() % 12; k > 0; --k)
            name.push_back(alphabet[rng() % alphabet.size()]);
        const bool isArray = rng() % 4 == 0;
        // The suffix is added after the subscripts are reduced. Added earlier, it would be
        // swallowed by the greedy pattern: an array a(b) would give a() instead of a()().
        std::wstring written = replaced(name, L"\\(.*\\)", L"\\(\\)") + (isArray ? L"()" : L"");
        written = replaced(written, L" ", L"");
        // Every run of letters is shortened, not just the first: abc1def$() becomes ab1de$().
        const std::wstring identity = replaced(written, L"([a-z]{1,2})[a-z]*(\\$?)(\\(\\))?", L"$1$2$3");

        ParserStatus status;
        status.registerVariable(name, VarUsage::Reference, isArray, L"num_value");
        ASSERT_EQ(status.variables.size(), 1u);
        EXPECT_EQ(status.variables.begin()->first, identity) << n;
        ASSERT_EQ(status.variables.begin()->second.size(), 1u);
        EXPECT_EQ(status.variables.begin()->second.begin()->first, written) << n;
    }
}
