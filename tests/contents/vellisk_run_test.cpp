// Whole runs of Vellisk with the play, talk, hex and digit options: the content messages
// in the report with their text and BASIC lines, and the exit status.
#include "tests/support/run_program.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a run reports: the lines under "エラー:" in order, the "Ok", the status.
struct Report {
    // Holds whatever stands between the error heading and the next heading or "Ok", an empty line
    // included.
    std::vector<std::string> errorLines;
    bool sawOk = false;
    // Stays -1 until the run's status is copied in.
    int status = -1;
};

// Writes the bytes unchanged, so the CR LF ends and Shift_JIS codes reach the program as the case
// gives them. The caller removes the file and its directory.
std::string writeProgram(const std::string& bytes)
{
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array.
    char dir[] = "/tmp/contents_run_XXXXXX";
    if (!mkdtemp(dir))
        return "";
    const std::string path = std::string(dir) + "/prog.bas";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The arguments are taken by value because they are extended here: "-u" goes in front, the case's
// options follow and the path comes last.
Report runVellisk(const std::string& program, std::vector<std::string> args)
{
    const std::string path = writeProgram(program);
    args.insert(args.begin(), "-u");
    args.push_back(path);
    const RunResult run = runProgram(VELLISK_PATH, args);
    // The file goes first, as rmdir removes only an empty directory.
    std::remove(path.c_str());
    rmdir(path.substr(0, path.rfind('/')).c_str());

    Report result;
    result.status = run.status;
    std::istringstream lines(run.out);
    bool inErrors = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The warning heading is recognised too, because it ends the error section. Without it,
        // warnings after the errors would be collected as errors.
        if (line == "エラー:" || line == "警告:") {
            inErrors = line == "エラー:";
            continue;
        }
        if (line == "Ok") {
            result.sawOk = true;
            inErrors = false;
            continue;
        }
        if (inErrors)
            result.errorLines.push_back(line);
    }
    return result;
}

struct RunCase {
    const char* name;
    std::string program; // Shift_JIS bytes as the file holds them
    std::vector<std::string> options;
    std::vector<std::string> errorLines;
    int status;
};

// The fifth text line is empty, so text lines and program lines part there.
const std::string contentsProgram = "10 A$=\"  1G\"\r\n"
                                    "20 B$=\"O4C\":C$=\"ZZ\"\r\n"
                                    "30 D$=\"T1 20\"\r\n"
                                    "40 E$=\"\"\r\n"
                                    "\r\n"
                                    "50 F$=\" - 1 2\":G$=\"+5\"\r\n"
                                    "60 H$=\"zz\"\r\n";

const RunCase runCases[] = {
    {"each option on its lines",
     contentsProgram,
     {"-x", "10", "-p", "20-30", "-t", "40", "-d", "50"},
     {"テキスト行:1 BASIC行:10 16進数エラー[1G]", "テキスト行:2 BASIC行:20 MMLエラー[ZZ]",
      "テキスト行:3 BASIC行:30 MMLエラー[T1 20]", "テキスト行:4 BASIC行:40 TALK文エラー[]",
      "テキスト行:6 BASIC行:50 10進数エラー[+5]"},
     255},
    {"no option: nothing is checked", contentsProgram, {}, {}, 0},
    {"a line named by several items is checked once per option",
     contentsProgram,
     {"-p", "20", "-p", "10-25", "-p", "20-20", "-x", "60,55-65"},
     {"テキスト行:1 BASIC行:10 MMLエラー[1G]", "テキスト行:2 BASIC行:20 MMLエラー[ZZ]",
      "テキスト行:7 BASIC行:60 16進数エラー[ZZ]"},
     255},
    {"music and then hexadecimal on one line",
     contentsProgram,
     {"-p", "20", "-x", "20"},
     {"テキスト行:2 BASIC行:20 16進数エラー[O4C]", "テキスト行:2 BASIC行:20 MMLエラー[ZZ]"},
     255},
    {"an operator without operand in music fails the line",
     "10 A$=\"O=B+;\"\r\n20 B$=\"ZZ\"\r\n",
     {"-p", "10-20"},
     {"テキスト行:1 BASIC行:10 シンタックスエラー[10 A$=\"O=B+;\"]", "テキスト行:2 BASIC行:20 MMLエラー[ZZ]"},
     255},
    {"full-width forms are checked in their ASCII form",
     // "ＦＦ" passes as ff; "ｇ" is checked as g
     "10 A$=\"\x82\x65\x82\x65\"\r\n20 B$=\"\x82\x87\"\r\n",
     {"-x", "10-20"},
     {"テキスト行:2 BASIC行:20 16進数エラー[G]"},
     255},
    {"PLAY and TALK statements and DATA items",
     "10 PLAY \"O4C\",\"ZZ\":A$=\"ZZ\"\r\n20 TALK \"F2KA:Z Z\",\"KA\"\r\n30 DATA 1 G,FF,\" 1 G\"\r\n",
     {"-x", "30"},
     {"テキスト行:1 BASIC行:10 MMLエラー[ZZ]", "テキスト行:2 BASIC行:20 MMLエラー[ZZ]",
      "テキスト行:2 BASIC行:20 TALK文エラー[KA]", "テキスト行:3 BASIC行:30 16進数エラー[1G]",
      "テキスト行:3 BASIC行:30 16進数エラー[1 G]"},
     255},
    {"good contents end with status 0", "10 A$=\"FF\"\r\n20 C$=\"M1+KA/KI.:O4C\"\r\n30 B$=\"-12\"\r\n",
     {"-x", "10", "-t", "20", "-d", "30"}, {}, 0},
};

} // namespace

TEST(VelliskContents, ReportsContentMessagesWithTheirLinesAndFailsTheRun)
{
    for (const RunCase& c : runCases) {
        SCOPED_TRACE(c.name);
        Report result = runVellisk(c.program, c.options);
        // "Ok" is expected even when errors were found; the status carries the verdict.
        EXPECT_TRUE(result.sawOk);
        EXPECT_EQ(result.errorLines, c.errorLines);
        EXPECT_EQ(result.status, c.status);
    }
}
