// The conversion in-process, over bytes: what a fuzzing harness relies on.
#include "tambrel_runner.h"

#include "console/console.h"
#include "tapeconv/conversion.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

TEST(TambrelConversion, FailuresCarryTheirMessageAndStatus)
{
    struct Case {
        const char* what;
        Bytes answers;
        std::string message;
    };
    // The answers go in the order of the questions: 1 asks for auto-start, 5 picks the mode, 1
    // gives the pages, and the next line is the command.
    const Case cases[] = {
        {"no answers", "", "回答の入力が途中で終わりました。\n"},
        {"answers end at the pages", "1\n5\n", "回答の入力が途中で終わりました。\n"},
        {"answers end at the command", "1\n5\n1\n", "回答の入力が途中で終わりました。\n"},
        {"bad escape", "1\n5\n1\nRUN\\x\n0\n", "!! 'x' 不正な制御文字です。"},
        {"command too long", "1\n5\n1\n" + repeat('L', 0xFFFF) + "\n0\n", "オートスタートコマンドが長すぎます。\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConversionResult result = convertTapeBytes(basicTape("P", ""), c.answers, {true, false});
        ASSERT_TRUE(result.failure);
        EXPECT_EQ(result.failure->message, c.message);
        EXPECT_EQ(result.container, "");
        // The message travels in the failure alone, so a caller that prints both the transcript
        // and the message does not show it twice.
        EXPECT_EQ(result.transcript.find(c.message), std::string::npos);
    }
}

TEST(TambrelConversion, TranscriptFollowsItsOwnSettingsNotTheProcessSwitch)
{
    // Set against the first call's settings: if the conversion looked at this switch, the
    // Shift_JIS transcript would come out in UTF-8.
    utf8Output = true;
    Bytes tape = basicTape("GAME", basicLine(10, "\x91"));
    ConversionResult sjis = convertTapeBytes(tape, "0\n2\n0\n", {false, false});
    ConversionResult utf8 = convertTapeBytes(tape, "0\n2\n0\n", {true, false});
    ConversionResult echoed = convertTapeBytes(tape, "0\n2\n0\n", {true, true});
    // Back to false before toConsole gives the Shift_JIS text for the comparison below.
    utf8Output = false;
    EXPECT_EQ(sjis.transcript, toConsole(utf8.transcript));
    EXPECT_NE(sjis.transcript, utf8.transcript);
    EXPECT_EQ(sjis.container, utf8.container);
    EXPECT_EQ(utf8.storedAnswers, "0\n2\n0\n");
    // Echoed answers follow their questions, unconverted.
    EXPECT_EQ(echoed.transcript.find(autoStartPrompt() + "0\n" + menuText(0, 33) + "2\n"), 0u);
    // Three echoed answers of one digit and a line end each add 3 * 2 = 6 bytes.
    EXPECT_EQ(echoed.transcript.size(), utf8.transcript.size() + 6);
}

TEST(TambrelConversion, TouchesNeitherStandardInputNorTheFolder)
{
    TempDir dir;
    std::string before = std::filesystem::current_path().string();
    std::filesystem::current_path(dir.root());
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    int savedInput = dup(0);
    dup2(pipeEnds[0], 0);
    ASSERT_EQ(write(pipeEnds[1], "0\n2\n0\n", 6), 6);

    // The answers end at the block menu while standard input still holds six bytes, so a
    // conversion that turned to standard input for more would find some there.
    ConversionResult result = convertTapeBytes(basicTape("P", basicLine(1, "\x80")), "0\n", {true, false});

    // The write end of the pipe is still open, so reading an emptied pipe would wait for ever;
    // without blocking, it returns -1 and the count below fails instead.
    fcntl(0, F_SETFL, O_NONBLOCK);
    char left[8] = {};
    ssize_t unread = read(0, left, sizeof left);
    dup2(savedInput, 0);
    close(savedInput);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::filesystem::current_path(before);
    EXPECT_EQ(unread, 6);
    EXPECT_FALSE(result.failure);
    EXPECT_TRUE(std::filesystem::is_empty(dir.root()));
}

TEST(TambrelConversion, PositionsAndSizesPastTwoGigabytesPrintWhole)
{
    MemoryDialogue memory;
    Dialogue dialogue = memoryDialogue(memory, false, true);
    printMenu(dialogue, 3000000000LL, 5000000000LL);
    EXPECT_EQ(memory.transcript, menuText(3000000000L, 5000000000L));
    // Spelled out in digits as well, so that a cut-off number in menuText itself could not make
    // both sides agree.
    EXPECT_EQ(memory.transcript.find("\n処理済 3000000000 (/5000000000)\n"), 0u);

    memory.transcript.clear();
    BlockInfo block;
    // 2147483648 is one more than a signed 32-bit number holds, and the size below would print as
    // -1 if it were taken as signed.
    block.offset = 0x80000000u;
    block.size = 0xFFFFFFFFu;
    printBlockInfo(block, dialogue);
    EXPECT_NE(memory.transcript.find("オフセット    :2147483648(80000000)\n"), std::string::npos);
    EXPECT_NE(memory.transcript.find("データサイズ  :4294967295(FFFFFFFF)\n"), std::string::npos);
}

// Whatever the bytes, the run ends, and a container's block sizes add up to the offset of its trailer.
TEST(TambrelConversion, ArbitraryTapesAndAnswersGiveConsistentContainers)
{
    std::mt19937 random(7);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // The length is given because the literal holds a zero byte, and the literal is split so that
    // the digit 0 does not become part of the escape before it.
    const Bytes telling = Bytes("\xD3\x9C\xAF\x00" "0\x1A\n", 7) + "0123456789";
    auto bytes = [&](int most) {
        Bytes out;
        for (int i = pick(0, most); i > 0; --i)
            out += pick(0, 1) ? telling[pick(0, static_cast<int>(telling.size()) - 1)] : static_cast<char>(pick(0, 255));
        return out;
    };
    int completed = 0;
    int withBlocks = 0;
    for (int run = 0; run < 3000; ++run) {
        SCOPED_TRACE(run);
        Bytes tape = bytes(400);
        // One run in three also gets two well-formed recordings after the random bytes, since
        // random bytes alone would seldom form one.
        if (pick(0, 2) == 0)
            tape += basicTape("P", basicLine(10, bytes(8))) + monitorTape("M", static_cast<std::uint16_t>(pick(0, 40)));
        Bytes answers = pick(0, 3) ? "0\n" : "";
        for (int i = pick(0, 12); i > 0; --i)
            answers += pick(0, 2) ? Bytes(1, static_cast<char>('0' + pick(1, 4))) + "\n" : bytes(6);
        ConversionResult result = convertTapeBytes(tape, answers, {pick(0, 1) == 1, pick(0, 1) == 1});
        // A failed run has no container to check; the counts after the loop make sure that enough
        // runs get past this point.
        if (result.failure)
            continue;
        ++completed;
        Container container = readContainer(result.container);
        ASSERT_TRUE(container.wellFormed);
        std::uint32_t sum = 0;
        // Blocks lie end to end from offset 0: sizes 40 and 10 need offsets 0 and 40 and a trailer
        // at 50.
        for (const Descriptor& block : container.blocks) {
            EXPECT_EQ(block.offset, sum);
            sum += block.size;
        }
        EXPECT_EQ(sum, container.trailerOffset);
        withBlocks += !container.blocks.empty();
    }
    EXPECT_GT(completed, 1500);
    EXPECT_GT(withBlocks, 600);
}

} // namespace
