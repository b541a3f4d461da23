// The dispatch of the content checks by statement flag and line range, and the hexadecimal
// and decimal checks.
#include "check_bench.h"

namespace {

// One argument set for addRange. The type stands first here but last in the call, after both
// bounds.
struct RangeItem {
    RangeType type;
    int from;
    int to;
};

// A case is one text under a given parser state. Its error list also decides the expected result:
// an empty list means the checks must pass. A text that passes and still stores a message
// therefore cannot be a row here.
struct DispatchCase {
    const char* name;
    bool inPlay;
    bool inTalk;
    std::vector<RangeItem> ranges;
    const wchar_t* text;
    // The complete list in the order of storing. Each entry pairs the message kind with its text:
    // 5 for music, 6 for speech, 7 for hexadecimal, 8 for decimal.
    std::vector<ExpectedMessage> errors;
};

// The four ranges all contain the bench's line but hold it differently: as the single line, in the
// middle, as the first line and as the last. A bound treated as exclusive would make the play, hex
// or digit rows fail.
const RangeItem playHere{RangeType::Play, benchBasicLine, benchBasicLine};
const RangeItem talkHere{RangeType::Talk, 100, 200};
const RangeItem hexHere{RangeType::Hex, benchBasicLine, 130};
const RangeItem digitHere{RangeType::Digit, 110, benchBasicLine};

// Returns the stored messages and hands the verdict back through passed, so the caller can compare
// both.
std::vector<ExpectedMessage> runDispatch(const DispatchCase& c, bool& passed)
{
    // A new bench for each case keeps ranges and messages of earlier cases out of the comparison.
    CheckBench bench;
    bench.status.inPlay = c.inPlay;
    bench.status.inTalk = c.inTalk;
    for (const RangeItem& r : c.ranges)
        bench.status.addRange(r.from, r.to, r.type);
    CheckOutcome outcome = bench.run(checkStringContents, c.text);
    // A failed check and a failed line are different outcomes. A text that merely does not match
    // gives passed == false and a message; none of the cases run through here may fail the whole
    // line.
    EXPECT_FALSE(outcome.lineFailed);
    // The flags belong to the statements; the check leaves them as it found them.
    EXPECT_EQ(bench.status.inPlay, c.inPlay);
    EXPECT_EQ(bench.status.inTalk, c.inTalk);
    passed = outcome.passed;
    return bench.errors();
}

void expectDispatch(const std::vector<DispatchCase>& cases)
{
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        bool passed = false;
        // This call fills passed, so it has to stand in a statement before the comparison that
        // reads it.
        EXPECT_EQ(runDispatch(c, passed), c.errors);
        EXPECT_EQ(passed, c.errors.empty());
    }
}

} // namespace

TEST(StringContents, LinesOutsideEveryRangeAndStatementAreNotChecked)
{
    expectDispatch({
        {"no range at all", false, false, {}, L"zz", {}},
        {"ranges of other lines",
         false,
         false,
         {{RangeType::Play, 100, 119}, {RangeType::Talk, 121, 200}, {RangeType::Hex, 0, 0}, {RangeType::Digit, 121, 121}},
         L"zz",
         {}},
        {"a range whose start lies after its end", false, false, {{RangeType::Hex, 200, 100}}, L"zz", {}},
        {"the empty text", false, false, {}, L"", {}},
    });
}

// All four checks reject "zz" with a message of their own, so the message kind tells which one was
// chosen. A statement flag is enough without a range, and a range without a flag. The two good
// texts show that a chosen check can also accept.
TEST(StringContents, EachConditionChoosesItsCheck)
{
    expectDispatch({
        {"inside PLAY", true, false, {}, L"zz", {{5, L"MMLエラー[ZZ]"}}},
        {"play line", false, false, {playHere}, L"zz", {{5, L"MMLエラー[ZZ]"}}},
        {"inside TALK", false, true, {}, L"zz", {{6, L"TALK文エラー[ZZ]"}}},
        {"talk line", false, false, {talkHere}, L"zz", {{6, L"TALK文エラー[ZZ]"}}},
        {"hex line", false, false, {hexHere}, L"zz", {{7, L"16進数エラー[ZZ]"}}},
        {"digit line", false, false, {digitHere}, L"zz", {{8, L"10進数エラー[ZZ]"}}},
        {"a range that reaches below zero", false, false, {{RangeType::Digit, -5, 500}}, L"x", {{8, L"10進数エラー[X]"}}},
        {"play line, good music", false, false, {playHere}, L"o4c", {}},
        {"talk line, good speech", false, false, {talkHere}, L"f2ka", {}},
    });
}

// Flags and overlapping or repeated ranges only answer whether a check applies; they do not add
// runs. In the first case the PLAY flag and three ranges all name the line, yet one message is
// expected.
TEST(StringContents, EachCheckRunsOnceHoweverManyConditionsNameTheLine)
{
    const RangeItem playWide{RangeType::Play, 0, 1000};
    const RangeItem talkWide{RangeType::Talk, 120, 1000};
    const RangeItem hexWide{RangeType::Hex, -1, 121};
    const RangeItem digitWide{RangeType::Digit, 120, 120};
    expectDispatch({
        {"PLAY statement on a play line named three times", true, false, {playHere, playWide, playHere}, L"zz",
         {{5, L"MMLエラー[ZZ]"}}},
        {"TALK statement on a talk line named twice", false, true, {talkHere, talkWide}, L"zz",
         {{6, L"TALK文エラー[ZZ]"}}},
        {"hex line named twice", false, false, {hexHere, hexWide}, L"zz", {{7, L"16進数エラー[ZZ]"}}},
        {"digit line named twice", false, false, {digitHere, digitWide}, L"zz", {{8, L"10進数エラー[ZZ]"}}},
    });
}

// The flag and two ranges all ask for the speech check. The speech "f2ka" is accepted, so no
// failure ends the checks early, and a second run would store the message for "zz" again. The
// result is true although a message exists, which expectDispatch cannot express.
TEST(StringContents, MusicPartOfSpeechIsCheckedOnceAndLeavesTheSpeechAccepted)
{
    CheckBench bench;
    bench.status.inTalk = true;
    bench.status.addRange(100, 200, RangeType::Talk);
    bench.status.addRange(120, 120, RangeType::Talk);
    EXPECT_TRUE(bench.run(checkStringContents, L"f2ka:zz").passed);
    EXPECT_EQ(bench.errors(), (std::vector<ExpectedMessage>{{5, L"MMLエラー[ZZ]"}}));
}

// The checks run in the order music, speech, hexadecimal, decimal, whatever their ranges, and stop
// at the first that does not match. In the last case "cde" passes as music and fails as speech; it
// is no decimal number either, so the missing message of kind 8 shows that the checks stopped. A
// fault in the music after ":" does not count as a failure of the speech, so the hexadecimal check
// still follows.
TEST(StringContents, FirstFailureEndsTheChecks)
{
    expectDispatch({
        {"play and hex: passes both", false, false, {playHere, hexHere}, L"cde", {}},
        {"play and hex: music but not hexadecimal", false, false, {playHere, hexHere}, L"o4c",
         {{7, L"16進数エラー[O4C]"}}},
        {"play and hex: no music, not checked further", false, false, {playHere, hexHere}, L"zz",
         {{5, L"MMLエラー[ZZ]"}}},
        {"hex and digit: passes both", false, false, {hexHere, digitHere}, L"12", {}},
        {"hex and digit: hexadecimal but not decimal", false, false, {hexHere, digitHere}, L"1f",
         {{8, L"10進数エラー[1F]"}}},
        {"hex and digit: not hexadecimal, not checked further", false, false, {hexHere, digitHere}, L"zz",
         {{7, L"16進数エラー[ZZ]"}}},
        {"PLAY statement on a talk line: music and speech", true, false, {talkHere}, L"m1a", {}},
        {"PLAY statement on a talk line: music, no speech", true, false, {talkHere}, L"cde",
         {{6, L"TALK文エラー[CDE]"}}},
        {"PLAY statement on a talk line: no music", true, false, {talkHere}, L"zz", {{5, L"MMLエラー[ZZ]"}}},
        {"talk and hex: a music fault inside speech does not stop the hexadecimal check", false, false,
         {talkHere, hexHere}, L"f2ka:zz", {{5, L"MMLエラー[ZZ]"}, {7, L"16進数エラー[F2KA:ZZ]"}}},
        {"every check, speech fails", true, true, {playHere, talkHere, hexHere, digitHere}, L"cde",
         {{6, L"TALK文エラー[CDE]"}}},
    });
}

// Music, hexadecimal and decimal accept a text of no characters, while speech needs at least a
// voice. With every range set, music passes first, speech then fails and ends the checks, which
// leaves one message.
TEST(StringContents, EmptyTextFailsOnlyTheTalkCheck)
{
    expectDispatch({
        {"play", false, false, {playHere}, L"", {}},
        {"inside PLAY", true, false, {}, L"", {}},
        {"talk", false, false, {talkHere}, L"", {{6, L"TALK文エラー[]"}}},
        {"inside TALK", false, true, {}, L"", {{6, L"TALK文エラー[]"}}},
        {"hex", false, false, {hexHere}, L"", {}},
        {"digit", false, false, {digitHere}, L"", {}},
        {"every range", false, false, {playHere, talkHere, hexHere, digitHere}, L"", {{6, L"TALK文エラー[]"}}},
    });
}

// Each piece is a text of its own with no memory of the one before. "f2ka" would pass as speech,
// but "f2" alone lacks a phrase and "ka" alone lacks a voice, so both fail.
TEST(StringContents, PiecesJoinedWithPlusAreCheckedOneByOne)
{
    expectDispatch({
        {"PLAY first piece", true, false, {}, L"o4", {}},
        {"PLAY second piece", true, false, {}, L"c", {}},
        {"TALK first piece", false, true, {}, L"f2", {{6, L"TALK文エラー[F2]"}}},
        {"TALK second piece", false, true, {}, L"ka", {{6, L"TALK文エラー[KA]"}}},
    });
}

namespace {

struct NumberCase {
    const wchar_t* text;
    bool passes;
};

// The format argument is the message up to and including its opening bracket; the upper-cased text
// and the closing bracket are added here. For "1g" the expected message becomes "16進数エラー[1G]". The
// range has to contain the bench's line, or no check runs and the failing cases find no message.
void expectNumberCheck(const RangeItem& range, int kind, const wchar_t* format, const std::vector<NumberCase>& cases)
{
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        CheckBench bench;
        bench.status.addRange(range.from, range.to, range.type);
        CheckOutcome outcome = bench.run(checkStringContents, c.text);
        EXPECT_EQ(outcome.passed, c.passes);
        std::vector<ExpectedMessage> expected;
        if (!c.passes)
            expected.push_back({kind, format + upperCaseAscii(c.text) + L"]"});
        EXPECT_EQ(bench.errors(), expected);
    }
}

} // namespace

// Spaces and tabs may stand anywhere, and no digit is required, so blanks alone pass. A prefix, a
// sign or a comma fails the text, as does one stray letter at its end.
TEST(StringContents, HexadecimalTextIsBlanksAndHexDigitsInAnyMix)
{
    expectNumberCheck(hexHere, 7, L"16進数エラー[",
                      {
                          {L"0a ff", true},
                          {L"12 34", true},
                          {L"0123456789abcdefABCDEF", true},
                          {L" \t1 \t", true},
                          {L"", true},
                          {L" ", true},
                          {L"&h12", false},
                          {L"1g", false},
                          {L"12,", false},
                          {L"-1", false},
                          {L"ｆ", false}, // only the ASCII digits count
                          {L"1 2 x", false},
                      });
}

// The minus must come before the first digit, with blanks allowed on either side of it. Digits are
// optional even after it, so "-" passes, while "12-" and "1-2" fail because a digit came first.
TEST(StringContents, DecimalTextIsOneOptionalMinusAndDigitsWithBlanks)
{
    expectNumberCheck(digitHere, 8, L"10進数エラー[",
                      {
                          {L"-12", true},
                          {L" - 1 2 ", true},
                          {L"-", true},
                          {L"007", true},
                          {L"", true},
                          {L"\t-\t4", true},
                          {L"+5", false},
                          {L"1.5", false},
                          {L"1-2", false},
                          {L"--1", false},
                          {L"1e3", false},
                          {L"12-", false},
                          {L"a", false},
                          {L"１", false},
                      });
}

// Expressions inside music must reach the variable register both from a play line and from the
// music part of speech. The operator without operand in "v=a+;" fails the whole line instead of
// storing a music message.
TEST(StringContents, RuleReachesTheMusicChecks)
{
    struct {
        RangeItem range;
        const wchar_t* good;
        const wchar_t* broken;
    } const cases[] = {
        {playHere, L"o=a;c", L"v=a+;"},
        {talkHere, L"f2ka:o=a;c", L"f2ka:v=a+;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.good)));
        CheckBench bench;
        bench.status.addRange(c.range.from, c.range.to, c.range.type);
        EXPECT_TRUE(bench.run(checkStringContents, c.good).passed);
        // Read before the broken text runs, because that text names the same variable and could
        // add to the list.
        EXPECT_EQ(bench.referenceContexts(L"a", L"a"), (std::vector<std::wstring>{L"num_value"}));
        EXPECT_TRUE(bench.run(checkStringContents, c.broken).lineFailed);
        // Covers both runs, since they share the bench.
        EXPECT_TRUE(bench.errors().empty());
    }
}
