// Random tapes and random answers: whatever is taken, the container stays
// consistent, and a stored run replays to the same container.
#include "tambrel_runner.h"

#include "console/console.h"
#include "tapeconv/conversion.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Makes tapes and answers from one seeded generator. Each draw moves it on, so tape() and
// answers() must be called in the same order to get the same pair again; both tests below call
// tape() first. A seed is repeatable within one build only: the standard fixes neither the
// algorithm of uniform_int_distribution nor the order in which the arguments of one call are
// drawn.
class RandomRun {
public:
    explicit RandomRun(unsigned seed) : random_(seed) {}

    Bytes tape()
    {
        Bytes tape;
        int segments = pick(0, 6);
        for (int i = 0; i < segments; ++i)
            tape += segment();
        return tape;
    }

    Bytes answers()
    {
        Bytes answers = autoStartAnswers();
        int choices = pick(0, 12);
        for (int i = 0; i < choices; ++i) {
            // About one choice in eleven is any digit, which brings in unknown choices and an
            // early 0; the others are 1 to 4.
            int choice = pick(0, 10) == 0 ? pick(0, 9) : pick(1, 4);
            answers += static_cast<char>('0' + choice);
            answers += '\n';
            // Only choice 1 asks for a size, so only it is followed by one.
            if (choice == 1)
                answers += rawSize();
        }
        // In the other three cases out of four no closing 0 is added, and the answers may simply
        // run out.
        if (pick(0, 3) == 0)
            answers += "0\n";
        // Sometimes the answers stop in the middle of one.
        if (pick(0, 5) == 0 && !answers.empty())
            answers.resize(answers.size() - 1);
        return answers;
    }

private:
    // Both bounds are included, and low must not exceed high.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    Bytes noise(std::size_t count)
    {
        static const unsigned char telling[] = {0xD3, 0x9C, 0xAF, 0x00, '0', 0x1A, '\n'};
        Bytes bytes;
        // One byte in four comes from the table, whose seven entries match pick(0, 6); change both
        // together.
        for (std::size_t i = 0; i < count; ++i)
            bytes += static_cast<char>(pick(0, 3) == 0 ? telling[pick(0, 6)] : pick(0, 255));
        return bytes;
    }

    Bytes cut(Bytes bytes)
    {
        // One time in five the bytes lose at least one from their end, and possibly all: 10 bytes
        // keep 0 to 9. The check for empty keeps the range from becoming 0 to -1.
        if (pick(0, 4) == 0 && !bytes.empty())
            bytes.resize(static_cast<std::size_t>(pick(0, static_cast<int>(bytes.size()) - 1)));
        return bytes;
    }

    Bytes segment()
    {
        switch (pick(0, 3)) {
        case 0: return noise(static_cast<std::size_t>(pick(0, 60)));
        case 1: {
            Bytes lines;
            for (int i = 0, n = pick(0, 4); i < n; ++i)
                lines += basicLine(10 * (i + 1), noise(static_cast<std::size_t>(pick(0, 12))));
            return cut(basicTape(noise(6), lines, static_cast<std::size_t>(pick(1, 14))));
        }
        case 2:
            return cut(monitorTape(noise(2), static_cast<std::uint16_t>(pick(0, 80)), static_cast<std::size_t>(pick(1, 8)),
                                   static_cast<std::size_t>(pick(1, 8))));
        default: return cut(intelHexTape(static_cast<std::size_t>(pick(0, 3))));
        }
    }

    Bytes autoStartAnswers()
    {
        if (pick(0, 2) != 0)
            return pick(0, 8) == 0 ? "5\n0\n" : "0\n";
        // Mode and pages need two digits, and the third is there for when one is refused. If both
        // are accepted, the third is read as the command, as 5, 2, 3 gives the command "3", and
        // the text meant as the command falls to the menu.
        Bytes answers = "1\n" + std::to_string(pick(0, 7)) + "\n" + std::to_string(pick(1, 6)) + "\n"
                        + std::to_string(pick(0, 5)) + "\n";
        static const char* const commands[] = {"", "RUN", "CLOAD\\rRUN\\n", "A\\qB"};
        return answers + (pick(0, 4) == 4 ? std::string(600, 'L') : std::string(commands[pick(0, 3)])) + "\n";
    }

    Bytes rawSize()
    {
        // A zero, a negative size or a word is refused and asked again, so those cases carry a
        // second answer. The long number does not fit in 32 bits.
        switch (pick(0, 5)) {
        case 0: return "\n";
        case 1: return "0\n" + std::to_string(pick(1, 40)) + "\n";
        case 2: return "-" + std::to_string(pick(1, 40)) + "\n\n";
        case 3: return "abc\n" + std::to_string(pick(1, 400)) + "\n";
        case 4: return "99999999999999\n";
        default: return std::to_string(pick(1, 40)) + "\n";
        }
    }

    std::mt19937 random_;
};

void expectConsistent(const Container& container)
{
    // A failed ASSERT here leaves this function only; the calling test goes on.
    ASSERT_TRUE(container.wellFormed);
    EXPECT_EQ(container.version, 2);
    EXPECT_LE(container.blocks.size(), 255u);
    std::uint32_t sum = 0;
    int lastId = -1;
    for (const Descriptor& block : container.blocks) {
        // Blocks lie end to end: sizes 4500 and 500 need offsets 0 and 4500, and a trailer at
        // 5000.
        EXPECT_EQ(block.offset, sum);
        EXPECT_EQ(block.baud, 1200);
        // An id repeats the one before or is one higher, so 0, 0, 1 passes and 0, 2 does not.
        // Starting at -1 lets the first id be 0.
        EXPECT_TRUE(block.id == lastId || block.id == lastId + 1);
        lastId = block.id;
        sum += block.size;
    }
    EXPECT_EQ(sum, container.trailerOffset);
}

TEST(TambrelRandomRuns, BlockSizesAddUpToTheTrailerAndReplaysAgree)
{
    const int runs = 150;
    int containers = 0;
    int notFound = 0;
    int stopped = 0;
    for (int seed = 1; seed <= runs; ++seed) {
        SCOPED_TRACE(seed);
        RandomRun random(static_cast<unsigned>(seed));
        Bytes tape = random.tape();
        Bytes answers = random.answers();
        TempDir dir;
        dir.write("t.raw", tape);
        RunResult stored = runTambrel(dir, {"-u", "-s", "t.raw"}, answers);
        ASSERT_TRUE(stored.status == 0 || stored.status == 1) << stored.status;
        if (stored.status == 1) {
            // Status 1 is an accepted outcome for random answers, provided that no container is
            // left behind.
            ++stopped;
            EXPECT_FALSE(dir.exists("t.quelt"));
            continue;
        }
        ++containers;
        if (stored.out.find("の記録が見つかりません。") != std::string::npos)
            ++notFound;
        // Kept before the replay, which writes to the same name.
        Bytes first = dir.read("t.quelt");
        Container container = readContainer(first);
        expectConsistent(container);

        RunResult replayed = runTambrel(dir, {"-u", "-r", "t.raw"}, "");
        EXPECT_EQ(replayed.status, 0);
        EXPECT_EQ(dir.read("t.quelt"), first);
    }
    // The generator must give mostly completed runs, and faulty ones among them.
    EXPECT_GT(containers, runs / 2);
    // With 150 runs this asks for more than 15 that report a missing recording, and the line above
    // for more than 75 containers.
    EXPECT_GT(notFound, runs / 10);
    EXPECT_GT(stopped, 0);
}

// The program adds only its edges to the conversion: the banner and start line
// before it, the closing line after it, the files and the exit status.
TEST(TambrelRandomRuns, ProgramIsTheConversionOverItsFiles)
{
    struct Mode {
        std::vector<std::string> options;
        bool utf8;
        bool replay;
    };
    // Between them the two modes cover both output encodings, and answers that are typed as well
    // as replayed.
    const Mode modes[] = {
        {{"-u", "-s"}, true, false},
        {{"-r"}, false, true},
    };
    for (int seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        RandomRun random(static_cast<unsigned>(seed));
        Bytes tape = random.tape();
        Bytes answers = random.answers();
        for (const Mode& mode : modes) {
            TempDir dir;
            dir.write("t.raw", tape);
            if (mode.replay)
                dir.write("queltparams.txt", answers);
            std::vector<std::string> args = mode.options;
            args.push_back("t.raw");
            RunResult run = runTambrel(dir, args, mode.replay ? "" : answers);
            ConversionResult result = convertTapeBytes(tape, answers, {mode.utf8, mode.replay});

            // toConsole follows this global, so it must match the mode while the expected text is
            // built, and is reset before the next run. The failure message is not passed through
            // toConsole, as it already has to be in the encoding of the output.
            utf8Output = mode.utf8;
            std::string head = toConsole("=== Tambrel2 ===\n") + toConsole("'t.raw'の変換を開始します。\n");
            std::string tail = result.failure ? result.failure->message : toConsole(doneText());
            utf8Output = false;
            EXPECT_EQ(run.out, head + result.transcript + tail);
            EXPECT_EQ(run.status, result.failure ? 1 : 0);
            EXPECT_EQ(dir.exists("t.quelt"), !result.failure);
            if (!result.failure) {
                EXPECT_EQ(dir.read("t.quelt"), result.container);
            }
            // Checked for failed runs too: the answers read up to the failure are stored.
            EXPECT_EQ(dir.read("queltparams.txt"), mode.replay ? answers : result.storedAnswers);
        }
    }
}

} // namespace
