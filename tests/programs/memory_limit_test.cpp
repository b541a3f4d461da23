// Whole runs of the four programs under every limit on the address space, from just above
// what the program's image needs to load up to enough for the whole run: none ends by a
// signal, a run that fails for memory says so and keeps an earlier output, and with enough
// memory the run succeeds.
#include "console/console.h"

#include "tests/support/run_program.h"
#include "tests/support/scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// About 2 MB of program text, whose check takes some tens of megabytes.
std::string largeProgram()
{
    std::string text;
    for (int line = 1; line <= 12000; ++line) {
        const std::string n = std::to_string(line);
        const std::string v = "A" + std::to_string(line % 50);
        text += n + " " + v + "=" + v + "+" + n + ":PRINT \"HELLO WORLD\";" + v + ":IF " + v + ">10 THEN " + n +
                " ELSE PRINT \"NO\":FOR J=1 TO 10:NEXT J:GOSUB " + n + ":REM A REMARK\r\n";
    }
    return text;
}

struct LimitCase {
    const char* what;
    const char* program;
    std::vector<std::string> args;
    std::string answers;
    const char* output;  // the file a failed run must leave as it was
    std::vector<std::string> memoryMessages;  // how a run that ran out of memory may begin its text
};

RunResult runUnder(long kilobytes, const LimitCase& c, const fs::path& dir)
{
    std::vector<std::string> args = {"-c", "ulimit -v \"$1\" && shift && exec \"$@\"", "sh",
                                     std::to_string(kilobytes), c.program};
    args.insert(args.end(), c.args.begin(), c.args.end());
    return runProgram("/bin/sh", args, c.answers, dir.string());
}

bool startsWithOneOf(const std::string& text, const std::vector<std::string>& heads)
{
    for (const std::string& head : heads)
        if (text.compare(0, head.size(), head) == 0)
            return true;
    return false;
}

// Below the size of its image the system cannot even start the program.
long firstLimitOf(const char* program)
{
    return static_cast<long>(fs::file_size(program) / 1024) + 512;
}

// Closely spaced while the program starts up, where each library in turn finds no memory
// for its own set-up, then ever wider.
long nextLimit(long kilobytes)
{
    return kilobytes < 8192 ? kilobytes + 100 : kilobytes + kilobytes / 8;
}

TEST(MemoryLimit, NoProgramEndsByASignalAndAFailedRunKeepsTheEarlierOutput)
{
#ifdef UNDER_SANITIZERS
    GTEST_SKIP() << "under the sanitizers a program cannot start with ulimit -v";
#endif
    Scratch scratch;
    scratch.file("big.bas", largeProgram());
    ASSERT_EQ(runProgram(PELQUANE_PATH, {"big.bas", "big.cas", "BIG"}, "", scratch.dir.string()).status, 0);
    const std::string sjisMessage = toConsole("メモリが不足しています。\n");
    const std::string utf8Message = "メモリが不足しています。\n";
    const std::string tokeniserMessage = "Memory allocation error! ";
    const LimitCase cases[] = {
        {"Vellisk's check", VELLISK_PATH, {"big.bas"}, "", "earlier", {sjisMessage}},
        // Before the command line is read, the message is in Shift_JIS.
        {"Vellisk's check in UTF-8", VELLISK_PATH, {"-u", "big.bas"}, "", "earlier", {utf8Message, sjisMessage}},
        {"Vellisk's image", VELLISK_PATH, {"-u", "-o", "out.cas", "big.bas"}, "", "out.cas",
         {utf8Message, sjisMessage, tokeniserMessage}},
        {"Pelquane", PELQUANE_PATH, {"-6", "big.bas", "out.cas", "BIG"}, "", "out.cas", {tokeniserMessage}},
        {"Dusmorin", DUSMORIN_PATH, {"-a", "big.cas", "out.txt"}, "", "out.txt", {tokeniserMessage}},
        // Tambrel says nothing when its memory runs out.
        {"Tambrel", TAMBREL_PATH, {"big.cas"}, "0\n2\n0\n", "big.quelt", {""}},
        {"Tambrel storing its answers", TAMBREL_PATH, {"-s", "big.cas"}, "0\n2\n0\n", "big.quelt", {""}},
    };
    const std::string earlier = "an earlier output\n";
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        bool succeeded = false;
        int failures = 0;
        for (long limit = firstLimitOf(c.program); limit <= 512 * 1024 && !succeeded; limit = nextLimit(limit)) {
            SCOPED_TRACE("ulimit -v " + std::to_string(limit));
            writeFile(scratch.dir / c.output, earlier);
            const RunResult run = runUnder(limit, c, scratch.dir);
            ASSERT_TRUE(run.status == 0 || run.status == 1 || run.status == 127) << run.status << " " << run.err;
            succeeded = run.status == 0;
            if (succeeded)
                continue;
            ++failures;
            EXPECT_EQ(readFile(scratch.dir / c.output), earlier);
            // 127: the system's loader found no memory to start the program.
            if (run.status == 127)
                continue;
            if (c.memoryMessages.front().empty())
                EXPECT_EQ(run.err, "");
            else
                EXPECT_TRUE(startsWithOneOf(run.err, c.memoryMessages)) << run.err;
        }
        EXPECT_TRUE(succeeded);
        EXPECT_GT(failures, 0);
        if (std::string(c.output) != "earlier") {
            EXPECT_NE(readFile(scratch.dir / c.output), earlier);
        }
        fs::remove(scratch.dir / c.output);
    }
}

} // namespace
