// Whole runs: the four kinds of recording cut from raw tapes.
#include "tambrel_runner.h"

#include <gtest/gtest.h>

namespace {

struct Taken {
    RunResult run;
    Container container;
};

// The container is read before dir goes out of scope and deletes the folder. The exit status is
// not checked here: a run that wrote no t.quelt reads back as an empty file, which gives a
// container with wellFormed false and no blocks.
Taken convert(const Bytes& tape, const Bytes& answers)
{
    TempDir dir;
    dir.write("t.raw", tape);
    Taken taken{runTambrel(dir, {"-u", "t.raw"}, answers), {}};
    taken.container = readContainer(dir.read("t.quelt"));
    return taken;
}

TEST(TambrelBasicExtraction, HeaderAlwaysHasTenMarks)
{
    // The literal is split because "\x22A" would be read as a single hex escape.
    Bytes lines = basicLine(100, "\x91\x22" "A\x22");
    for (std::size_t run : {1u, 8u, 10u, 12u}) {
        SCOPED_TRACE(run);
        // The search has to skip "junk". The answers are 0 for no auto start, 2 for BASIC and 0 to
        // quit, which is needed because two zeros of the trailer are still on the tape.
        Taken t = convert("junk" + basicTape("NAME78", lines, run), "0\n2\n0\n");
        ASSERT_TRUE(t.container.wellFormed);
        ASSERT_EQ(t.container.blocks.size(), 2u);
        EXPECT_EQ(blockData(t.container, 0), repeat(0xD3, 10) + "NAME78");
        // The zero that closes the last line is the first of the ten, so nine of the eleven that
        // basicTape adds belong to the block.
        EXPECT_EQ(blockData(t.container, 1), lines + repeat(0, 9));
        EXPECT_EQ(t.container.blocks[0].name, Bytes("NAME78") + repeat(0, 10));
        EXPECT_EQ(t.container.blocks[1].name, repeat(0, 16));
        EXPECT_EQ(t.container.blocks[0].id, 0);
        EXPECT_EQ(t.container.blocks[1].id, 0);
    }
}

TEST(TambrelBasicExtraction, ProgramBlockEndsAtTheTenthZeroInARow)
{
    // A run of nine zeros does not end the program block.
    Bytes lines = basicLine(1, "A" + repeat(0, 9) + "B") + basicLine(2, "\x1D" + repeat(0, 5) + "\x81");
    // Behind the program come 2 + 3 zeros, then runs of nine and ten zeros, but no 0xD3 that could
    // start a header.
    Bytes tape = basicTape("Z", lines) + repeat(0, 3) + "\x01" + repeat(0, 9) + "\x02" + repeat(0, 10);
    Taken t = convert(tape, "0\n2\n2\n0\n");
    ASSERT_EQ(t.container.blocks.size(), 2u);
    EXPECT_EQ(blockData(t.container, 1), lines + repeat(0, 9));
    // The rest holds no further header; the second BASIC choice finds nothing.
    EXPECT_NE(t.run.out.find("BASICの記録が見つかりません。\n"), std::string::npos);
}

TEST(TambrelExtraction, RecordingsCountTheirIds)
{
    Bytes basic = basicTape("ONE", basicLine(10, "\x80"));
    Bytes monitor = monitorTape("MC", 3);
    Bytes hex = intelHexTape(2);
    Bytes tape = basic + monitor + "rest" + hex + "tail";
    // BASIC, I/O monitor, raw of 4 bytes, Intel HEX, raw of the rest.
    Taken t = convert(tape, "0\n2\n3\n1\n4\n4\n1\n\n");
    ASSERT_TRUE(t.container.wellFormed);
    ASSERT_EQ(t.container.blocks.size(), 7u);
    // The two blocks of a BASIC or monitor recording share one id; raw and Intel HEX recordings
    // have one block each.
    const int ids[] = {0, 0, 1, 1, 2, 3, 4};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(t.container.blocks[i].id, ids[i]) << i;
    // The two zeros left behind by the BASIC recording are skipped by the monitor's search.
    EXPECT_EQ(blockData(t.container, 4), "rest");
    EXPECT_EQ(blockData(t.container, 5), hex);
    // The empty size answer takes the rest of the tape, which ends the run without a closing 0.
    EXPECT_EQ(blockData(t.container, 6), "tail");
    EXPECT_EQ(t.container.data, basic.substr(0, basic.size() - 2) + monitor + "rest" + hex + "tail");
}

TEST(TambrelMonitorExtraction, HeaderIsNormalisedAndDataIsLengthPlusSeven)
{
    struct Case {
        std::size_t marks, syncs;
        std::string name;
        Bytes descriptorName;
    };
    const Case cases[] = {
        {6, 5, "AB", "AB"},
        {1, 1, "X", "X"},
        {9, 12, "\nQ", "\n"},  // the name is read as a text line: a line feed ends it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks);
        // The two bytes of 0x0102 differ, so a length read in the wrong order, 0x0201, would not
        // give the expected 265 bytes of data.
        Bytes recording = monitorTape(c.name, 0x0102, c.marks, c.syncs);
        Taken t = convert("\x01\x02" + recording, "0\n3\n0\n");
        ASSERT_EQ(t.container.blocks.size(), 2u);
        // These six bytes are load address, length and name, two each. The block keeps them as
        // they stand on the tape, so "\nQ" stays whole in the data although the descriptor holds
        // only "\n".
        Bytes fields = recording.substr(c.marks + c.syncs, 6);
        EXPECT_EQ(blockData(t.container, 0), repeat(0x9C, 6) + repeat(0xAF, 5) + fields);
        EXPECT_EQ(blockData(t.container, 1), recording.substr(c.marks + c.syncs + 6));
        EXPECT_EQ(t.container.blocks[1].size, 0x0102u + 7);
        Bytes name = c.descriptorName;
        name.resize(16, '\0');
        EXPECT_EQ(t.container.blocks[0].name, name);
        EXPECT_EQ(t.container.blocks[0].silence, 3400);
        EXPECT_EQ(t.container.blocks[1].silence, 1000);
        EXPECT_EQ(t.container.blocks[1].leadTone, 3400);
    }
}

TEST(TambrelIntelHexExtraction, BlockRunsFromMarkToEndMark)
{
    // A line of sixteen '0' without the end mark after it moves the next check one byte on.
    Bytes falseEnd = "\x9C" + repeat(0x55, 8) + repeat('0', 16) + "X" + repeat('.', 29) + repeat('0', 16) + "\x1A";
    // In falseEnd the second run of '0' starts at 9 + 16 + 1 + 29 = 55, one byte after the 54
    // where a normal line of 45 bytes would put it.
    const Bytes recordings[] = {intelHexTape(0), intelHexTape(3), falseEnd};
    for (const Bytes& recording : recordings) {
        SCOPED_TRACE(recording.size());
        Taken t = convert("lead-in" + recording + "\x1A\x1A", "0\n4\n0\n");
        ASSERT_EQ(t.container.blocks.size(), 1u);
        EXPECT_EQ(t.container.data, recording);
        EXPECT_EQ(t.container.blocks[0].silence, 3400);
        EXPECT_EQ(t.container.blocks[0].leadTone, 3400);
    }
}

TEST(TambrelRawExtraction, SizeAnswers)
{
    struct Case {
        const char* what;
        Bytes answers;
        Bytes block;
        int refusals;
    };
    const Bytes tape = "0123456789";
    const Case cases[] = {
        {"empty answer takes the rest", "\n", tape, 0},
        {"a number", "4\n", "0123", 0},
        {"leading blanks and trailing text", "  3xyz\n", "012", 0},
        {"zero, text and negative are refused", "0\nabc\n-5\n2\n", "01", 3},
        {"more than there is takes the rest", "99\n", tape, 0},
        {"far beyond a long", "99999999999999999999999\n", tape, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Taken t = convert(tape, "0\n1\n" + c.answers + "0\n");
        ASSERT_TRUE(t.container.wellFormed);
        ASSERT_EQ(t.container.blocks.size(), 1u);
        EXPECT_EQ(blockData(t.container, 0), c.block);
        EXPECT_EQ(t.container.data, c.block);
        std::string refusals;
        for (int i = 0; i < c.refusals; ++i)
            refusals += "入力が正しくありません。\n> ";
        std::size_t at = t.run.out.find(rawSizePrompt());
        ASSERT_NE(at, std::string::npos);
        std::string after = t.run.out.substr(at + rawSizePrompt().size());
        // Refusals stand between the prompt and the next menu, or the block list if the tape is
        // used up. For a missing marker find gives npos, the largest value, so min picks the first
        // marker that is there.
        EXPECT_EQ(after.substr(0, std::min(after.find("\n処理済"), after.find("<< Block"))), refusals);
        EXPECT_EQ(t.container.blocks[0].silence, 3400);
    }
}

} // namespace
