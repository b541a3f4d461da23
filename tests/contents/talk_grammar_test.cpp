// The TALK speech check: the leading voice forms, syllables and marks, and the music text
// after ":" that goes to the MML check with its blanks dropped.
#include "check_bench.h"

namespace {

struct TalkCase {
    const wchar_t* text;
    bool matches;
};

const TalkCase talkCases[] = {
    {L"f2ka", true},
    {L"fka", true},
    {L"f+ka", true},
    {L"f2#ka", true},
    {L"m1+ka/ki.", true},
    {L"f3^ko'ni*ti", true},
    {L"f3ko'ni*chi", false}, // "chi" is no syllable
    {L"f 2 ka ki", true},
    {L"  f2 ^ ka / ki ?  ", true},
    {L"f2k a", false}, // a blank inside a syllable
    {L"maka", true},   // the leading m is always the voice: m, a, ka
    {L"f2kyakyonyu", true},
    {L"f2xqaiueo", true},
    {L"f2wo", false},
    // The complete three-character form is taken first and never given up for a phrase.
    {L"f20", true},
    {L"f 2 0", true},
    {L"m64?", true},
    {L"f21", true},
    {L"f21ka", false},
    {L"f25ka", false},
    {L"f20.?", false},
    // A phrase or a complete tail must follow the voice.
    {L"f", false},
    {L"f2", false},
    {L"f:cde", false},
    {L"f7ka", false},
    {L"f 0", false},
    {L"ka", false},
    {L"", false},
    {L"  ", false},
    // Marks before and after a syllable, and the sentence end after them.
    {L"f2^+ka", true},
    {L"f2+ka", true},
    {L"f2ka^+ki", true},
    {L"f2ka'-", true},
    {L"f2ka-'", true},
    {L"f2ka*?", true},
    {L"f2ka?*", true},
    {L"f2ka'-*?.", true},
    {L"f2ka??", true}, // the first "?" marks the syllable, the second ends the sentence
    {L"f2ka???", false},
    {L"f2ka+^ki", false},
    {L"f2ka''", false},
    {L"f2ka//ki", false},
    {L"f2ka/", false},
    {L"f2ka.ki", false},
    // The music part always matches as speech text.
    {L"f20:cde", true},
    {L"f2ka:c d e", true},
    {L"f2ka:", true},
    {L"f2ka?:cde", true},
    {L"f2ka:t1 20", true}, // "t120" once the blanks are gone
};

} // namespace

TEST(TalkGrammar, TextsMatchOrStoreOneMessageWithTheWholeTextUpperCased)
{
    for (const TalkCase& c : talkCases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        CheckBench bench;
        bench.expectVerdict(checkTalk, c.text, c.matches, 6, L"TALK文エラー");
    }
}

TEST(TalkGrammar, EveryListedSyllableIsASyllable)
{
    const wchar_t* const all =
        L"kya kyu kye kyo sya syu sye syo cya cyu cye cyo nya nyu nye nyo hya hyu hye hyo mya myu mye myo "
        L"rya ryu rye ryo gya gyu gye gyo zya zyu zye zyo bya byu bye byo pya pyu pye pyo "
        L"ka ki ku ke ko sa si su se so ta ci cu te to na ni nu ne no ha hi hu he ho ma mi mu me mo "
        L"ya yu yo ra ri ru re ro wa ga gi gu ge go za zi zu ze zo da di du de do ba bi bu be bo "
        L"pa pi pu pe po fa fi fu fe fo ti tu x q a i u e o";
    CheckBench bench;
    EXPECT_TRUE(bench.run(checkTalk, std::wstring(L"m1 ") + all).passed);
    for (const wchar_t* stranger : {L"chi", L"tsu", L"shi", L"wo", L"n", L"kwa", L"ja", L"ye", L"wi"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(stranger)));
        EXPECT_FALSE(bench.run(checkTalk, std::wstring(L"m1") + stranger).passed);
    }
}

namespace {

struct MusicPartCase {
    const wchar_t* text;
    std::vector<ExpectedMessage> errors;
};

} // namespace

TEST(TalkGrammar, MusicPartIsCheckedWithoutItsBlanksAndItsFaultIsAnMmlError)
{
    const MusicPartCase cases[] = {
        {L"f2ka:zz", {{5, L"MMLエラー[ZZ]"}}},
        {L"f2ka: z\tz ", {{5, L"MMLエラー[ZZ]"}}},
        {L"f20:c h", {{5, L"MMLエラー[CH]"}}},
        {L"f2ka:c;;d", {{5, L"MMLエラー[C;;D]"}}},
        {L"f2ka:c d e", {}},
    };
    for (const MusicPartCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        CheckBench bench;
        CheckOutcome outcome = bench.run(checkTalk, c.text);
        EXPECT_TRUE(outcome.passed);
        EXPECT_EQ(bench.errors(), c.errors);
    }
}

TEST(TalkGrammar, ExpressionsInTheMusicPartRegisterAndCanFailTheLine)
{
    {
        CheckBench bench;
        EXPECT_TRUE(bench.run(checkTalk, L"f2ka:o = a ; c").passed);
        EXPECT_TRUE(bench.errors().empty());
        EXPECT_EQ(bench.referenceContexts(L"a", L"a"), (std::vector<std::wstring>{L"num_value"}));
    }
    {
        CheckBench bench;
        EXPECT_TRUE(bench.run(checkTalk, L"f2ka:v=a+;").lineFailed);
        EXPECT_TRUE(bench.errors().empty());
    }
}
