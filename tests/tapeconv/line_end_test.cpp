// Answers whose lines end in CR LF, as typed or stored on another system, mean what
// the same answers with LF mean; a CR anywhere else keeps its old meaning.
#include "tambrel_runner.h"

#include "tapeconv/conversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// Each LF gains a CR before it and other bytes pass unchanged, so "0\n2\n" gives "0\r\n2\r\n". A
// CR already in front of an LF would be doubled, so give it answers that have LF ends alone.
Bytes withCrLf(const Bytes& answers)
{
    Bytes out;
    for (char c : answers)
        out += c == '\n' ? Bytes("\r\n") : Bytes(1, c);
    return out;
}

// A BASIC program, then bytes that only a raw block takes.
Bytes programAndTail()
{
    // The ten digits follow the BASIC program so that a later raw-block answer still has bytes to
    // cut.
    return basicTape("GAME", basicLine(10, "\x91") + basicLine(20, "\x80")) + "0123456789";
}

TEST(TambrelCrLfAnswers, MeanWhatTheLfAnswersMean)
{
    struct Case {
        const char* what;
        Bytes answers;  // with LF; the run compared reads each LF as CR LF
        Bytes command;  // the auto-start command in the container
    };
    // In the case with escapes, the typed \r becomes 0x0A and the typed \n becomes 0x0D, and one
    // more 0x0D closes the command. In the refused-digits case 7, 9 and 0 are turned down, which
    // leaves 1, 5 and 2 followed by an empty command line.
    const Case cases[] = {
        {"single answers", "0\n2\n0\n", ""},
        {"auto-start, mode and pages", "1\n5\n2\nRUN\n2\n0\n", "RUN\x0D"},
        {"the empty command line is the default command", "1\n6\n4\n\n2\n0\n", "CLOAD\x0A" "RUN\x0D"},
        {"a command with escapes", "1\n5\n1\nCLOAD\\rRUN\\nLIST\n2\n0\n", "CLOAD\x0A" "RUN\x0D" "LIST\x0D"},
        {"refused digits are asked again", "7\n1\n9\n5\n0\n2\n\n2\n0\n", "CLOAD\x0A" "RUN\x0D"},
        {"unknown menu choices", "0\n8\n5\n2\n0\n", ""},
        {"raw-block sizes, the empty one taking the rest", "0\n2\n1\n4\n1\n\n", ""},
        {"refused raw sizes", "0\n2\n1\nx\n0\n-3\n3\n0\n", ""},
        {"the last answer without a line end", "0\n2\n1\n4", ""},
    };
    const Bytes tape = programAndTail();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two flags are UTF-8 text and replay; here the answers count as typed, not replayed.
        ConversionResult lf = convertTapeBytes(tape, c.answers, {true, false});
        ConversionResult crLf = convertTapeBytes(tape, withCrLf(c.answers), {true, false});
        ASSERT_FALSE(lf.failure);
        ASSERT_FALSE(crLf.failure);
        EXPECT_EQ(crLf.container, lf.container);
        EXPECT_EQ(crLf.transcript, lf.transcript);
        Container container = readContainer(crLf.container);
        ASSERT_TRUE(container.wellFormed);
        // Two containers without blocks would also compare equal, so the agreement above counts
        // only if something was cut.
        EXPECT_FALSE(container.blocks.empty());
        // Checked against a literal, since both runs could misread a command in the same way and
        // still agree.
        EXPECT_EQ(container.command, c.command);
        // Stored as read, so a replay of the stored file reads them the same way; a last
        // line without its line end is stored with an LF, as ever.
        Bytes lineEndAdded = c.answers.back() == '\n' ? "" : "\n";
        // For "0\n2\n1\n4" the stored bytes are "0\r\n2\r\n1\r\n4\n": the added end is a bare LF
        // even where the other lines end in CR LF.
        EXPECT_EQ(crLf.storedAnswers, withCrLf(c.answers) + lineEndAdded);
    }
}

TEST(TambrelCrLfAnswers, CrNotBeforeLfKeepsItsMeaning)
{
    struct Case {
        const char* what;
        Bytes answers;
        Bytes sameAs;   // answers read the same way; empty: compared with none
        // Spelled out for each case, because a single answer that ends in a lone CR is stored as
        // it came, while a raw size that ends with the input gains an LF.
        Bytes stored;
        Bytes command;
    };
    // The case with 0x00 gives its length, 13, because a plain literal would stop at the zero
    // byte. Its literal is split so that the following 0 does not become part of the octal escape.
    // The 0x00 ends the command and is stored as LF, and the CR before it stays in the command.
    const Case cases[] = {
        {"a lone CR ends a single answer, the next follows", "0\r2\n0\n", "0\n2\n0\n", "0\r2\n0\n", ""},
        {"the same in the menu", "0\n2\r1\r3\n0\r", "0\n2\n1\n3\n0\n", "0\n2\r1\r3\n0\r", ""},
        {"a lone CR before the end of the answers", "0\n2\r", "0\n2\n", "0\n2\r", ""},
        {"a CR inside the command", "1\n5\n1\nRU\rN\n0\n", "", "1\n5\n1\nRU\rN\n0\n", "RU\rN\x0D"},
        {"a CR before the 0x00 that ends the command", Bytes("1\n5\n1\nRUN\r\0" "0\n", 13), "",
         "1\n5\n1\nRUN\r\n0\n", "RUN\r\x0D"},
        {"a CR before the end of a raw size", "0\n2\n1\n3\r", "0\n2\n1\n3\n", "0\n2\n1\n3\r\n", ""},
    };
    const Bytes tape = programAndTail();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConversionResult given = convertTapeBytes(tape, c.answers, {true, false});
        ASSERT_FALSE(given.failure);
        // A CR inside a command has no LF spelling that reads alike, so those cases rest on the
        // stored answers and the command alone.
        if (!c.sameAs.empty()) {
            ConversionResult same = convertTapeBytes(tape, c.sameAs, {true, false});
            EXPECT_EQ(given.container, same.container);
            EXPECT_EQ(given.transcript, same.transcript);
            EXPECT_FALSE(readContainer(given.container).blocks.empty());
        }
        EXPECT_EQ(given.storedAnswers, c.stored);
        EXPECT_EQ(readContainer(given.container).command, c.command);
    }
}

// A byte read to look past a CR is shown and stored when its answer takes it, not before.
TEST(TambrelCrLfAnswers, ByteReadAfterACrWaitsForItsAnswer)
{
    struct Case {
        const char* what;
        Bytes answers;
        int single;
        // An empty string is a line with nothing on it; nullopt means the answers ended before a
        // line began.
        std::optional<std::string> line;
        Bytes echoedAfterTheSingle;
    };
    // In "1\r\r\n" the single answer takes "1\r". The second CR has been read by then but belongs
    // to the next answer, where it forms an empty line with the LF.
    const Case cases[] = {
        {"CR LF", "1\r\nAB\r\n", '1', "AB", "1\r\n"},
        {"a lone CR", "1\rAB\r\n", '1', "AB", "1\r"},
        {"a CR, then a CR LF", "1\r\r\n", '1', "", "1\r"},
        {"a CR, then the end", "1\r", '1', std::nullopt, "1\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryDialogue memory;
        memory.answers = c.answers;
        Dialogue dialogue = memoryDialogue(memory, true, true);
        EXPECT_EQ(readSingleAnswer(dialogue), c.single);
        // This must be checked between the two reads: once readLine has run, a byte shown too
        // early looks the same as one shown in time.
        EXPECT_EQ(memory.transcript, c.echoedAfterTheSingle);
        EXPECT_EQ(memory.recorded, c.echoedAfterTheSingle);
        EXPECT_EQ(readLine(dialogue), c.line);
        // With both answers read, the whole input appears once, so the byte held back was neither
        // lost nor repeated.
        EXPECT_EQ(memory.transcript, c.answers);
        EXPECT_EQ(memory.recorded, c.answers);
    }
}

TEST(TambrelCrLfAnswers, EndOfAnswersFoundAfterACrIsNotReadAgain)
{
    const Bytes answers = "0\r";
    std::size_t next = 0;
    int reads = 0;
    Dialogue dialogue;
    // The cast keeps bytes from 0x80 up positive, so that none of them can be taken for EOF.
    dialogue.readChar = [&]() -> int {
        ++reads;
        return next < answers.size() ? static_cast<unsigned char>(answers[next++]) : EOF;
    };
    dialogue.show = [](const std::string&) {};
    EXPECT_EQ(readSingleAnswer(dialogue), '0');
    // The end was met while looking past the CR of the first answer. It has to be remembered for
    // all three readers, as a terminal may wait for more typing if it is read again.
    EXPECT_EQ(readSingleAnswer(dialogue), std::nullopt);
    EXPECT_EQ(readLine(dialogue), std::nullopt);
    EXPECT_EQ(readAnswerChar(dialogue), EOF);
    // The three reads are '0', the CR and one EOF.
    EXPECT_EQ(reads, 3);
}

TEST(TambrelCrLfAnswers, WholeRunsTakeThemTypedAndReplayed)
{
    const Bytes answerSets[] = {"0\n2\n0\n", "1\n5\n2\nRUN\n2\n1\n4\n1\n\n"};
    for (const Bytes& answers : answerSets) {
        SCOPED_TRACE(answers);
        TempDir dir;
        dir.write("t.cas", programAndTail());
        RunResult lfRun = runTambrel(dir, {"-u", "t.cas"}, answers);
        ASSERT_EQ(lfRun.status, 0);
        const Bytes container = dir.read("t.quelt");
        // Both answer sets cut at least two blocks, so the comparisons below cover more than one
        // menu choice.
        ASSERT_GE(readContainer(container).blocks.size(), 2u);
        const Bytes crLf = withCrLf(answers);

        // Removed before each further run, so that a container left by the run before cannot pass
        // for a new one.
        std::filesystem::remove(dir.path("t.quelt"));
        RunResult typed = runTambrel(dir, {"-u", "t.cas"}, crLf);
        EXPECT_EQ(typed.status, 0);
        EXPECT_EQ(typed.out, lfRun.out);
        EXPECT_EQ(dir.read("t.quelt"), container);

        std::filesystem::remove(dir.path("t.quelt"));
        RunResult stored = runTambrel(dir, {"-u", "-s", "t.cas"}, crLf);
        EXPECT_EQ(stored.status, 0);
        EXPECT_EQ(dir.read("queltparams.txt"), crLf);
        EXPECT_EQ(dir.read("t.quelt"), container);

        // A settings file carried over with CR LF lines.
        std::filesystem::remove(dir.path("t.quelt"));
        // Written afresh, so that the replay does not depend on what the run with -s stored.
        dir.write("queltparams.txt", crLf);
        // Standard input is empty, so the answers can come only from the settings file.
        RunResult replayed = runTambrel(dir, {"-u", "-r", "t.cas"}, "");
        EXPECT_EQ(replayed.status, 0);
        EXPECT_EQ(replayed.out.substr(replayed.out.size() - doneText().size()), doneText());
        EXPECT_EQ(dir.read("t.quelt"), container);
        // A replay leaves the settings file as it was, CRs included.
        EXPECT_EQ(dir.read("queltparams.txt"), crLf);
    }
}

} // namespace
