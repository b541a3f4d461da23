// The rule model: where blanks are skipped, what lexeme rules and raw[] keep, that actions
// stay done, and that an expectation failure leaves every enclosing parse, check included.
#include "grammar/parse_line.h"
#include "rule_model/rules.h"
#include "tests/grammar/grammar_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace sw = boost::spirit::standard_wide;

// Semantic action that appends each matched text through a pointer, so copies of it held inside a
// rule all write to the test's own vector. It leaves the bool untouched and so never turns a match
// into a failure.
struct Recorder {
    std::vector<std::wstring>* texts;
    template <typename Context>
    void operator()(const std::wstring& text, Context&, bool&) const { texts->push_back(text); }
};

} // namespace

TEST(RuleModel, OrdinaryRulesSkipBlanksBeforeEachElementButNotInsideLiterals)
{
    Rule r = qi::lit(L"go") >> qi::lit(L"to") >> sw::digit >> qi::lit(L';');
    EXPECT_TRUE(matchWhole(L"goto1;", r));
    EXPECT_TRUE(matchWhole(L"  go \t to  1 ;  ", r));
    // A literal compares its characters without skipping in between, so the blank after g already
    // makes go fail.
    EXPECT_FALSE(matchWhole(L"g oto1;", r));
}

TEST(RuleModel, LexemeRulesSkipOnceBeforeTheyStartAndNeverInside)
{
    LexemeRule word;
    word %= +sw::alpha;
    std::vector<std::wstring> seen;
    Rule r = word[Recorder{&seen}] >> qi::lit(L';');
    EXPECT_TRUE(matchWhole(L"   ab;", r));
    EXPECT_FALSE(matchWhole(L"a b;", r));
    // The second entry comes from the parse that failed: word matched the a of "a b;" and ran its
    // action before the b was met where ; was wanted.
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"ab", L"a"}));
}

TEST(RuleModel, RawKeepsInnerBlanksButNeverStartsWithOne)
{
    TextRule name;
    // raw[] hands over the source range instead of the matched letters, so blanks skipped between
    // two letters remain in the text.
    name %= qi::raw[sw::alpha >> *sw::alpha];
    std::vector<std::wstring> seen;
    Rule r = name[Recorder{&seen}] >> qi::lit(L'=');
    EXPECT_TRUE(matchWhole(L"  a b\tc =", r));
    ASSERT_EQ(seen.size(), 1u);
    // Only the first five characters are compared; what follows the c is left open here.
    EXPECT_EQ(seen[0].substr(0, 5), L"a b\tc");
}

TEST(RuleModel, RegistrationDropsTheBlanksThatFollowTheName)
{
    ParserStatus status;
    TextRule name;
    name %= qi::raw[sw::alpha >> *sw::alnum];
    Rule r = name[makeRegisterVariableAction(status, VarUsage::Assign, false, L"ctx")] >> qi::lit(L'=');
    EXPECT_TRUE(matchWhole(L"a\tb \t=", r));
    ASSERT_EQ(status.variables.size(), 1u);
    // The tab between the letters belongs to the name and stays, while the blank and tab before =
    // are gone.
    EXPECT_EQ(status.variables.begin()->second.begin()->first, L"a\tb");
}

TEST(RuleModel, ActionsAreNeverUndone)
{
    ParserStatus status;
    TextRule name;
    name %= qi::raw[+sw::alpha];
    // Both alternatives read the name from the start. For "ab;" the first registers an assignment
    // and fails at x, then the second registers a reference and fails at y, and both registrations
    // remain.
    Rule r = (name[makeRegisterVariableAction(status, VarUsage::Assign, false, L"first")] >> qi::lit(L'x')) |
             (name[makeRegisterVariableAction(status, VarUsage::Reference, false, L"second")] >> qi::lit(L'y'));
    EXPECT_FALSE(matchWhole(L"ab;", r));
    const VariableInfo& info = status.variables[L"ab"][L"ab"];
    EXPECT_EQ(info.assignments.size(), 1u);
    EXPECT_EQ(info.references.size(), 1u);
}

TEST(RuleModel, ExpectationDecidesBetweenOrdinaryFailureAndAbort)
{
    // Once a has matched, a missing b throws, so the c alternative is not tried. If a itself is
    // missing, the sequence fails normally and c gets its turn.
    Rule r = (qi::lit(L'a') > qi::lit(L'b')) | qi::lit(L'c');
    EXPECT_FALSE(matchWhole(L"x", r));
    EXPECT_TRUE(matchWhole(L"c", r));
    EXPECT_THROW(matchWhole(L"ac", r), ExpectationFailure);
}

TEST(RuleModel, ExpectationFailureInsideACheckLeavesTheWholeParse)
{
    ParserStatus status;
    Rule inner = qi::lit(L'a') > qi::lit(L'b');
    Rule top = upto({L";"})[makeCheckAction(checkPart, status, inner)] >> qi::lit(L';') >> qi::lit(L'z');
    EXPECT_TRUE(matchWhole(L"a b;z", top));
    EXPECT_TRUE(status.errors.empty());
    // The inner rule fails normally on the captured xy, which adds one message but lets the outer
    // parse go on to ;z.
    EXPECT_TRUE(matchWhole(L"xy;z", top));
    ASSERT_EQ(status.errors.size(), 1u);
    EXPECT_EQ(status.errors[0].kind, 2);
    EXPECT_EQ(status.errors[0].text, L"部分シンタックスエラー[XY]");
    // Here the inner rule throws after its a. The exception passes through the check action, and
    // no second message is added.
    EXPECT_THROW(matchWhole(L"ac;z", top), ExpectationFailure);
    EXPECT_EQ(status.errors.size(), 1u);
}

TEST(RuleModel, RepetitionNeverGivesBack)
{
    // The repetition takes all of abc and does not backtrack, which leaves nothing for the last
    // letter.
    Rule r = *sw::alpha >> sw::alpha;
    EXPECT_FALSE(matchWhole(L"abc", r));
}

TEST(RuleModel, ExcludedLiteralIsLookedForAfterBlanks)
{
    // The excluded literal is tried first and skips blanks itself. For " y" it finds the y and
    // refuses the match, although the next character is a blank.
    Rule r = sw::char_ - qi::lit(L'y');
    EXPECT_FALSE(parsePrefix(r, L" y").first);
    EXPECT_TRUE(parsePrefix(r, L" x").first);
}

TEST(RuleModel, WholeTextOfBlanksMatchesOnlyAnEmptyRule)
{
    Rule empty = qi::eps;
    Rule letter = sw::alpha;
    EXPECT_TRUE(matchWhole(L"", empty));
    EXPECT_TRUE(matchWhole(L" \t ", empty));
    EXPECT_FALSE(matchWhole(L"  ", letter));
}

TEST(Capture, StopsBeforeAStopWordAndDropsBlanks)
{
    // The rest keeps the blank before a stop word, as in " to 5". Split letters such as "t o" are
    // no stop word, and inside quotes blanks, stop words and colons are kept, even when the quote
    // is never closed.
    struct Case {
        std::wstring text;
        bool atLeastOne;
        bool matched;
        std::wstring captured;
        std::wstring rest;
    } cases[] = {
        {L"1 + 2 to 5", false, true, L"1+2", L" to 5"},
        {L"x t o 5", false, true, L"xto5", L""},
        {L"to 5", false, true, L"", L"to 5"},
        {L"to 5", true, false, L"", L"to 5"},
        {L"   ", true, false, L"", L"   "},
        {L"a$ = \"x to  y\" to 1", false, true, L"a$=\"x to  y\"", L" to 1"},
        {L"len(\"a:b", false, true, L"len(\"a:b", L""},
    };
    for (const Case& c : cases) {
        std::vector<std::wstring> seen;
        Rule r = c.atLeastOne ? Rule(upto1({L"to", L":"})[Recorder{&seen}]) : Rule(upto({L"to", L":"})[Recorder{&seen}]);
        auto result = parsePrefix(r, c.text);
        EXPECT_EQ(result.first, c.matched) << c.text;
        EXPECT_EQ(result.second, c.rest) << c.text;
        if (c.matched) {
            ASSERT_EQ(seen.size(), 1u) << c.text;
            EXPECT_EQ(seen[0], c.captured) << c.text;
        }
    }
}

TEST(Capture, FilteredCaptureEndsAtACharacterTheFilterRefuses)
{
    CharRule letter;
    letter %= sw::alpha | sw::char_(L'"') | sw::char_(L' ');
    std::vector<std::wstring> seen;
    Rule r = uptoFiltered(letter, {L":"}, true)[Recorder{&seen}];
    // The filter has no digits, so the capture ends at the first 1 although a quote is open. The
    // blank before the quote is dropped, the one inside it kept.
    auto result = parsePrefix(r, L"ab \"c d1\" e1");
    EXPECT_TRUE(result.first);
    EXPECT_EQ(result.second, L"1\" e1");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], L"ab\"c d");
}
