// Whole runs over tapes that end too early, and the limit of the block table.
#include "tambrel_runner.h"

#include <gtest/gtest.h>

namespace {

// The run result goes back through the reference, beside the returned container. The caller owns
// dir and passes a fresh one for each run, since t.raw and t.quelt are fixed names.
Container convertTape(const TempDir& dir, const Bytes& tape, const Bytes& answers, RunResult& run)
{
    dir.write("t.raw", tape);
    run = runTambrel(dir, {"-u", "t.raw"}, answers);
    return readContainer(dir.read("t.quelt"));
}

TEST(TambrelEndOfTape, RecordingNotFoundRecordsNothingAndTheMenuGoesOn)
{
    struct Case {
        const char* what;
        Bytes rest;
        char kind;
        std::string message;
    };
    Bytes monitorHeader = repeat(0x9C, 6) + repeat(0xAF, 5);
    // Several rests stop just short of a full recording. The Intel HEX tape of one line is 9 + 45
    // + 16 + 1 = 71 bytes, and the cut at 70 takes away only the end mark. The tape of two lines
    // has its end line at 99, so the cut at 100 leaves a single '0' of it.
    const Case cases[] = {
        {"no BASIC header", "no header here", '2', "BASICの記録が見つかりません。\n"},
        {"BASIC header run up to the end", "ab" + repeat(0xD3, 12), '2', "BASICの記録が見つかりません。\n"},
        {"BASIC name cut short", repeat(0xD3, 10) + "NAM", '2', "BASICの記録が見つかりません。\n"},
        {"BASIC program without ten zeros", basicTape("P", basicLine(1, "\x80")).substr(0, 30), '2',
         "BASICの記録が見つかりません。\n"},
        {"no monitor mark", "nothing", '3', "I/Oモニタの記録が見つかりません。\n"},
        {"no sync byte after the mark", repeat(0x9C, 6) + "xyz", '3', "I/Oモニタの記録が見つかりません。\n"},
        {"sync run up to the end", monitorHeader, '3', "I/Oモニタの記録が見つかりません。\n"},
        {"monitor header fields cut short", monitorHeader + "\x00\xC0\x10", '3', "I/Oモニタの記録が見つかりません。\n"},
        {"no Intel HEX mark", "nothing", '4', "インテルHEX(MON)の記録が見つかりません。\n"},
        {"Intel HEX without end line", intelHexTape(2).substr(0, 100), '4', "インテルHEX(MON)の記録が見つかりません。\n"},
        {"Intel HEX end line without end mark", intelHexTape(1).substr(0, 9 + 45 + 16), '4',
         "インテルHEX(MON)の記録が見つかりません。\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        RunResult run;
        // Take four bytes first, so that the menu is shown again after the failed search.
        Bytes tape = "HEAD" + c.rest;
        long size = static_cast<long>(tape.size());
        // Four raw bytes, the failing search, then a raw block of the rest. The std::string is
        // needed because a literal plus a char would move the pointer instead of appending.
        Bytes answers = std::string("0\n1\n4\n") + c.kind + "\n1\n\n";
        Container container = convertTape(dir, tape, answers, run);
        EXPECT_EQ(run.status, 0);
        ASSERT_TRUE(container.wellFormed);
        ASSERT_EQ(container.blocks.size(), 2u);
        EXPECT_EQ(blockData(container, 0), "HEAD");
        // A failed search must leave the position and the id count alone: the next block starts
        // right after HEAD and gets id 1.
        EXPECT_EQ(blockData(container, 1), c.rest);
        EXPECT_EQ(container.blocks[1].id, 1);
        // Looking for the joined text also shows that nothing else is printed between the menu,
        // the message and the second menu.
        EXPECT_NE(run.out.find(menuText(4, size) + c.message + menuText(4, size) + rawSizePrompt()), std::string::npos);
    }
}

TEST(TambrelEndOfTape, FailedSearchAtTheStartShowsTheMenuAgain)
{
    TempDir dir;
    RunResult run;
    Container container = convertTape(dir, "plain bytes", "0\n2\n1\n\n", run);
    EXPECT_EQ(run.status, 0);
    ASSERT_TRUE(container.wellFormed);
    ASSERT_EQ(container.blocks.size(), 1u);
    EXPECT_EQ(blockData(container, 0), "plain bytes");
    EXPECT_EQ(run.out, bannerAndStart("t.raw") + autoStartPrompt() + menuText(0, 11)
                           + "BASICの記録が見つかりません。\n" + menuText(0, 11) + rawSizePrompt()
                           + blockText(0, container.blocks[0]) + doneText());
}

TEST(TambrelEndOfTape, CutMonitorDataRecordsOnlyWhatIsThere)
{
    Bytes recording = monitorTape("MC", 100);
    // The data is 100 + 7 = 107 bytes, so even the longest cut, 106, leaves one byte of it and the
    // whole header.
    for (std::size_t cut : {1u, 50u, 106u}) {
        SCOPED_TRACE(cut);
        TempDir dir;
        RunResult run;
        Bytes tape = recording.substr(0, recording.size() - cut);
        Container container = convertTape(dir, tape, "0\n3\n", run);
        ASSERT_TRUE(container.wellFormed);
        ASSERT_EQ(container.blocks.size(), 2u);
        EXPECT_EQ(container.blocks[1].size, 107 - cut);
        // The header block is 6 marks, 5 sync bytes and 6 field bytes, 17 in all.
        EXPECT_EQ(blockData(container, 1), tape.substr(17));
        EXPECT_EQ(container.trailerOffset, tape.size());
    }
}

TEST(TambrelEndOfTape, EmptyTape)
{
    for (char kind : {'1', '2', '3', '4'}) {
        SCOPED_TRACE(kind);
        TempDir dir;
        RunResult run;
        Container container = convertTape(dir, "", std::string("0\n") + kind + "\n", run);
        EXPECT_EQ(run.status, 0);
        ASSERT_TRUE(container.wellFormed);
        EXPECT_TRUE(container.blocks.empty());
        // This ending of the message is common to the four kinds, raw included. With doneText
        // straight after it, the menu cannot have come back on the empty tape.
        EXPECT_NE(run.out.find("の記録が見つかりません。\n" + doneText()), std::string::npos);
    }
}

TEST(TambrelBlockLimit, TheContainerHoldsAtMost255Blocks)
{
    struct Case {
        const char* what;
        int rawBlocks;
        Bytes next;
        std::size_t blocks;
        bool refused;
        int lastId;
    };
    // Ids count from 0, so 254 raw blocks end at id 253. A BASIC recording after 253 raw blocks
    // adds two blocks that share id 253.
    const Case cases[] = {
        {"255 raw blocks fit", 254, "1\n1\n", 255, false, 254},
        {"a 256th raw block is refused", 255, "1\n1\n", 255, true, 254},
        {"a two-block recording does not fit after 254", 254, "2\n", 254, true, 253},
        {"a two-block recording fits after 253", 253, "2\n", 255, false, 253},
    };
    Bytes basic = basicTape("LAST", basicLine(1, "\x80"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        RunResult run;
        Bytes answers = "0\n";
        for (int i = 0; i < c.rawBlocks; ++i)
            answers += "1\n1\n";
        answers += c.next + "0\n";
        // The raw choices use up the 'r' bytes exactly, which puts the BASIC header next. The 's'
        // bytes keep the tape from ending, so the menu is ended by the refusal or by the closing
        // 0.
        Container container = convertTape(dir, repeat('r', c.rawBlocks) + basic + repeat('s', 300), answers, run);
        EXPECT_EQ(run.status, 0);
        ASSERT_TRUE(container.wellFormed);
        EXPECT_EQ(container.blocks.size(), c.blocks);
        EXPECT_EQ(container.blocks.back().id, c.lastId);
        // The refusal ends the menu at once, as QUIT does.
        bool refused = run.out.find("ブロック数が上限の255を超えるため、変換を終了します。\n<< Block No.0 >>")
                       != std::string::npos;
        EXPECT_EQ(refused, c.refused);
    }
}

} // namespace
