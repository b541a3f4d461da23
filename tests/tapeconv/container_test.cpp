// Whole runs: the container bytes and the console transcript of the basic cases.
#include "tambrel_runner.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The trailer of a container without blocks or auto-start: the opening mark, the block count in
// the fourth byte, then auto-start, mode, pages, a two-byte command length and two more zeros. The
// length 11 is spelled out because a string made from the bare literal would end at its first zero
// byte.
const Bytes emptyTrailer = Bytes("P6\x02\x00\x00\x00\x00\x00\x00\x00\x00", 11);
// The four bytes after the trailer hold the total size of the block data, lowest byte first, so a
// container without data ends in four zeros.
const Bytes zeroTotal = repeat(0x00, 4);

// The first answer, 0, turns auto-start down and the next goes to the menu. Running out of answers
// there completes the container just as QUIT does, so both cases expect status 0 and the same
// bytes.
TEST(TambrelContainer, RunWithoutBlocksHoldsOnlyTheTrailer)
{
    struct Case {
        const char* what;
        Bytes answers;
        // Times the menu is shown: the unknown choice 9 brings it back once more, QUIT does not.
        int menus;
    };
    const Case cases[] = {
        {"QUIT at once", "0\n0\n", 1},
        {"an unknown choice asks again, then the answers run out", "0\n9\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("tape.raw", basicTape("PROG", basicLine(10, "\x91")));
        RunResult run = runTambrel(dir, {"-u", "tape.raw"}, c.answers);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(dir.read("tape.quelt"), emptyTrailer + zeroTotal);
        // The tape has 33 bytes: a 16-byte header, a six-byte line and eleven zeros. The position
        // stays 0 because no block is taken.
        std::string menus;
        for (int i = 0; i < c.menus; ++i)
            menus += menuText(0, 33);
        EXPECT_EQ(run.out, bannerAndStart("tape.raw") + autoStartPrompt() + menus + doneText());
        EXPECT_EQ(run.err, "");
    }
}

// An empty command line selects the default. Its length field reads 0x0A for ten bytes: CLOAD,
// 0x0A, RUN and the closing 0x0D, which is part of the count.
TEST(TambrelContainer, DefaultAutoStartCommand)
{
    TempDir dir;
    dir.write("tape.raw", basicTape("PROG", ""));
    RunResult run = runTambrel(dir, {"-u", "tape.raw"}, "1\n5\n1\n\n0\n");
    EXPECT_EQ(run.status, 0);
    Bytes expected = Bytes("P6\x02\x00\x01\x05\x01\x0A\x00", 9) + "CLOAD\x0ARUN\x0D" + Bytes("\x00\x00", 2) + zeroTotal;
    EXPECT_EQ(dir.read("tape.quelt"), expected);
    EXPECT_EQ(run.out, bannerAndStart("tape.raw") + autoStartPrompt()
                           + "BASICモードを選んでください (1-6)>"
                             "ページ数を選んでください (1-4)>"
                             "オートスタートコマンドを入力してください（改行は'\\n' LOAD終了待ちは'\\r' 末尾には不要）\n"
                             "'CLOAD\\rRUN' の場合は何も入力せずにEnter\n> "
                           + menuText(0, 27) + doneText());
}

// A refused answer uses up its line and the same question comes again, so 1, 6 and 4 are the
// answers that count here.
TEST(TambrelContainer, OutOfRangeDigitsAreAskedAgain)
{
    TempDir dir;
    dir.write("tape.raw", basicTape("PROG", ""));
    // "2", "/" (below '0'), mode 0 and 7, pages 0 and 5 are all refused.
    RunResult run = runTambrel(dir, {"-u", "tape.raw"}, "2\n/\n1\n0\n7\n6\n0\n5\n4\nRUN\n0\n");
    EXPECT_EQ(run.status, 0);
    Container c = readContainer(dir.read("tape.quelt"));
    ASSERT_TRUE(c.wellFormed);
    EXPECT_EQ(c.autoStart, 1);
    EXPECT_EQ(c.basicMode, 6);
    EXPECT_EQ(c.pages, 4);
    EXPECT_EQ(c.command, "RUN\x0D");
    std::string prompt = autoStartPrompt();
    std::string mode = "BASICモードを選んでください (1-6)>";
    std::string pages = "ページ数を選んでください (1-4)>";
    // The match has to start right after the opening lines, so the three askings of a question
    // stand back to back with no error text between them. The last characters begin the command
    // prompt, which shows that 4 was accepted.
    EXPECT_EQ(run.out.find(prompt + prompt + prompt + mode + mode + mode + pages + pages + pages + "オート"),
              bannerAndStart("tape.raw").size());
}

// The first menu goes on as every later one does: it ends only on QUIT, when
// the tape is used up, or when the answers run out.
TEST(TambrelContainer, FirstMenuAsksAgainAfterAnUnknownChoiceOrAFailedSearch)
{
    struct Case {
        const char* what;
        Bytes tape;
        Bytes answers;
        // Sizes in tape order. The program block is 15 bytes, a six-byte line and nine zeros; a
        // raw block with an empty size answer takes all 11 bytes of its tape.
        std::vector<std::size_t> blockSizes;
        std::string between;
    };
    const Bytes basic = basicTape("PROG", basicLine(10, "\x91"));
    const Case cases[] = {
        {"an unknown digit", basic, "0\n9\n2\n0\n", {16, 15}, ""},
        {"a character below the digits", basic, "0\n/\n2\n0\n", {16, 15}, ""},
        {"a monitor recording not found", basic, "0\n3\n2\n0\n", {16, 15}, "I/Oモニタの記録が見つかりません。\n"},
        {"an Intel HEX recording not found", "plain bytes", "0\n4\n1\n\n", {11},
         "インテルHEX(MON)の記録が見つかりません。\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("t.raw", c.tape);
        RunResult run = runTambrel(dir, {"-u", "t.raw"}, c.answers);
        EXPECT_EQ(run.status, 0);
        Container container = readContainer(dir.read("t.quelt"));
        ASSERT_TRUE(container.wellFormed);
        ASSERT_EQ(container.blocks.size(), c.blockSizes.size());
        for (std::size_t i = 0; i < c.blockSizes.size(); ++i)
            EXPECT_EQ(container.blocks[i].size, c.blockSizes[i]);
        long size = static_cast<long>(c.tape.size());
        std::string twoMenus = menuText(0, size) + c.between + menuText(0, size);
        // Both menus show position 0, so neither an unknown choice nor a failed search may move
        // along the tape. Searching for the pair in one piece also rules out any other text
        // between them.
        EXPECT_EQ(run.out.find(twoMenus), bannerAndStart("t.raw").size() + autoStartPrompt().size());
    }
}

// With no bytes left the run ends once the first choice is handled, so the unknown 9 brings no
// second menu here, and the last 0 is not needed.
TEST(TambrelContainer, EmptyTapeIsUsedUpAfterTheFirstChoice)
{
    TempDir dir;
    dir.write("t.raw", "");
    RunResult run = runTambrel(dir, {"-u", "t.raw"}, "0\n9\n0\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(dir.read("t.quelt"), emptyTrailer + zeroTotal);
    EXPECT_EQ(run.out, bannerAndStart("t.raw") + autoStartPrompt() + menuText(0, 0) + doneText());
}

// The typed escapes map the other way round from C: \n becomes 0x0D and \r becomes 0x0A. A closing
// 0x0D is added in any case, so a typed \n at the end gives two of them. Quotes and spaces pass
// unchanged.
TEST(TambrelContainer, CommandEscapes)
{
    struct Case {
        Bytes answer;
        Bytes command;
    };
    const Case cases[] = {
        {"", "CLOAD\x0ARUN\x0D"},
        {"RUN\\nLIST", "RUN\x0DLIST\x0D"},
        {"\\r\\r\\n", "\x0A\x0A\x0D\x0D"},
        {"CLOAD\"A\"\\rRUN 100", "CLOAD\"A\"\x0ARUN 100\x0D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        TempDir dir;
        dir.write("t.raw", basicTape("P", ""));
        RunResult run = runTambrel(dir, {"-u", "t.raw"}, "1\n6\n2\n" + c.answer + "\n0\n");
        EXPECT_EQ(run.status, 0);
        Container container = readContainer(dir.read("t.quelt"));
        ASSERT_TRUE(container.wellFormed);
        EXPECT_EQ(container.command, c.command);
        EXPECT_EQ(container.basicMode, 6);
        EXPECT_EQ(container.pages, 2);
    }
}

TEST(TambrelContainer, BadEscapeEndsTheRunBeforeAnythingIsWritten)
{
    struct Case {
        Bytes answer;
        std::string message;
    };
    // In the second case the user types two backslashes and an n. The second backslash is taken as
    // the name of the escape and refused; it does not stand for a plain backslash.
    const Case cases[] = {
        {"RUN\\x", "!! 'x' 不正な制御文字です。"},
        {"\\\\n", "!! '\\' 不正な制御文字です。"},
        // A backslash at the very end names no character; the message stays whole.
        {"RUN\\", "!! '' 不正な制御文字です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        TempDir dir;
        dir.write("t.raw", basicTape("P", ""));
        RunResult run = runTambrel(dir, {"-u", "t.raw"}, "1\n5\n1\n" + c.answer + "\n0\n");
        EXPECT_EQ(run.status, 1);
        // The command prompt ends in "> ", so the text after its last occurrence must be the whole
        // message, without a line end and with nothing following.
        EXPECT_EQ(run.out.substr(run.out.rfind("> ") + 2), c.message);
        EXPECT_FALSE(dir.exists("t.quelt"));
    }
}

TEST(TambrelContainer, BasicTapeGivesHeaderAndProgramBlocks)
{
    TempDir dir;
    Bytes lines = basicLine(10, "\x91 \"HI\"") + basicLine(20, "\x80");
    Bytes tape = basicTape("GAME", lines);
    dir.write("tape.raw", tape);
    RunResult run = runTambrel(dir, {"-u", "tape.raw"}, "0\n2\n0\n");
    EXPECT_EQ(run.status, 0);

    // The lines, the last end mark and nine of the eleven trailer zeros.
    std::uint32_t programSize = static_cast<std::uint32_t>(lines.size() + 9);
    // The lines take 11 and 6 bytes; 17 and the nine zeros make 26.
    ASSERT_EQ(programSize, 26u);
    // A descriptor is 33 bytes: TI, the ID, a name padded with zeros to 16 bytes, three two-byte
    // values, the offset and the size. The second and third values are the silence and the tone
    // listed below: 48 0D is 0x0D48, or 3400. The program block has an empty name and starts at
    // 16, right behind the header.
    Bytes descriptors = Bytes("TI\x00GAME", 7) + repeat(0, 12) + Bytes("\xB0\x04\x48\x0D\x48\x0D", 6)
                        + Bytes("\x00\x00\x00\x00\x10\x00\x00\x00", 8)
                        + Bytes("TI\x00", 3) + repeat(0, 16) + Bytes("\xB0\x04\x00\x00\x32\x00", 6)
                        + Bytes("\x10\x00\x00\x00", 4) + static_cast<char>(programSize) + repeat(0, 3);
    Bytes trailer = Bytes("P6\x02\x02\x00\x00\x00\x00\x00\x00\x00", 11) + descriptors;
    // 16 + 26 = 42 fits in one byte, so a character and three zeros spell the four-byte total.
    // Lines that push a size past 255 would need its other bytes written out too.
    std::uint32_t total = 16 + programSize;
    Bytes expected = tape.substr(0, tape.size() - 2) + trailer + static_cast<char>(total) + repeat(0, 3);
    EXPECT_EQ(dir.read("tape.quelt"), expected);

    long size = static_cast<long>(tape.size());
    // The two zeros left over keep the tape from being used up, so a second menu appears at 42 of
    // 44 and takes the answer 0 before the blocks are listed.
    EXPECT_EQ(run.out, bannerAndStart("tape.raw") + autoStartPrompt() + menuText(0, size) + menuText(size - 2, size)
                           + "<< Block No.0 >>\n"
                             "ID番号        :0\n"
                             "データ名      :GAME\n"
                             "無音部の時間  :3400(0D48)\n"
                             "ぴー音の時間  :3400(0D48)\n"
                             "オフセット    :0(00000000)\n"
                             "データサイズ  :16(00000010)\n"
                             "<< Block No.1 >>\n"
                             "ID番号        :0\n"
                             "データ名      :\n"
                             "無音部の時間  :0(0000)\n"
                             "ぴー音の時間  :50(0032)\n"
                             "オフセット    :16(00000010)\n"
                             "データサイズ  :26(0000001A)\n"
                           + doneText());
}

} // namespace
