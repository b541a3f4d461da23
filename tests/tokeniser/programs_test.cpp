// The programs as a user runs them: command lines, messages, exit status.
#include "tests/tokeniser/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// AddressSanitizer reserves terabytes of address space for its shadow memory at start.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of the sanitizer through __has_feature, GCC through the macro tested first. The
// feature test has an #if of its own because a compiler without __has_feature could not parse it
// next to defined().
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif
#else
constexpr bool addressSanitizer = false;
#endif

// Compared with the whole of standard error, so a change of one character in a program's usage
// text fails the tests.
const std::string pelquaneUsage = "Pelquane version 0.9 : usage\n  Pelquane [-56] infile outfile basfile\n";
const std::string dusmorinUsage = "Dusmorin version 0.3 : usage\n  Dusmorin [-56] [-a] infile outfile\n";

// "IN" and "OUT" in the arguments stand for the case's input and output files.
struct ProgramCase {
    // Also becomes the test's name, so it must be unique in its table and hold only letters and
    // digits.
    const char* name;
    // Only an argument that is exactly IN or OUT is replaced. IN-missing reaches the program as it
    // stands and names no file.
    std::vector<std::string> args;
    // Written to the input file before the run, even when no argument names that file.
    std::string input;
    // The whole of standard error, with <IN> and <OUT> where a message shows a path.
    std::string expectedError;
};

// The case's name is enough in test listings; its bytes are not.
void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> withPaths(const std::vector<std::string>& args, const TempDir& dir)
{
    std::vector<std::string> out;
    for (const std::string& a : args)
        out.push_back(a == "IN" ? dir.file("in") : a == "OUT" ? dir.file("out") : a);
    return out;
}

// The angle brackets keep a plain IN in a message, as in IN-missing, from being replaced. Only the
// first <IN> and the first <OUT> are filled in.
std::string expandPaths(std::string text, const TempDir& dir)
{
    for (const char* name : {"IN", "OUT"}) {
        std::string::size_type at = text.find(std::string("<") + name + ">");
        // The 2 counts the angle brackets: <OUT> is 3 + 2 characters long.
        if (at != std::string::npos)
            text.replace(at, std::string(name).size() + 2, dir.file(name == std::string("IN") ? "in" : "out"));
    }
    return text;
}

// Sorted, because a directory is listed in no fixed order. Hidden files and links that lead
// nowhere are listed too, so a forgotten temporary file shows up under whatever name it has.
std::vector<std::string> filesIn(const TempDir& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A failed run leaves no output file, not even a partial one, and no temporary file.
void runFailingCase(const std::string& program, const ProgramCase& c)
{
    TempDir dir;
    writeFile(dir.file("in"), c.input);
    // These checks do not stop the test, so a wrong status still shows the message and the files
    // beside it.
    RunResult result = runProgram(program, withPaths(c.args, dir));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, expandPaths(c.expectedError, dir));
    EXPECT_EQ(filesIn(dir), std::vector<std::string> {"in"});
}

// The tables below copy these texts while the program starts. Objects in one source file are set
// up from top to bottom, so the texts must stay above the tables.
const std::string program = "10 A\n20 B\n";
// The image of the program above, as Pelquane writes it without a mode switch.
const std::string image5 = tapeImage("nm", tapeLine(10, "A") + tapeLine(20, "B"));

const ProgramCase pelquaneFailures[] = {
    {"NoArguments", {}, "", pelquaneUsage},
    {"TwoArguments", {"IN", "OUT"}, "", pelquaneUsage},
    {"BadModeSwitch", {"-7", "IN", "OUT", "nm"}, "", pelquaneUsage},
    {"CombinedModeSwitch", {"-56", "IN", "OUT", "nm"}, "", pelquaneUsage},
    {"TooManyArguments", {"-5", "IN", "OUT", "nm", "x"}, "", pelquaneUsage},
    {"MissingInput", {"IN-missing", "OUT", "nm"}, "", "Can't open input file IN-missing\n"},
    {"UnwritableOutput", {"IN", "/nonexistent/dir/out", "nm"}, program,
     "Can't open output file /nonexistent/dir/out\n"},
    {"OutputIsTheInput", {"IN", "IN", "nm"}, program, "Output file is the input file <IN>\n"},
    {"FullDisk", {"IN", "/dev/full", "nm"}, program, "Can't write output file /dev/full\n"},
    {"OutputIsAFolder", {"IN", "/tmp", "nm"}, program, "Can't open output file /tmp\n"},
    {"OutputNameTooLong", {"IN", std::string(256, 'x'), "nm"}, program,
     "Can't open output file " + std::string(256, 'x') + "\n"},
    {"LoneCrBeforeText", {"IN", "OUT", "nm"}, "10 PRINT 1\rPRINT 2\n", "Illegal character found in next of 0\n"},
    {"IllegalCharacterOnTheFirstLine", {"IN", "OUT", "nm"}, "10 \x81\x39\n", "Illegal character found in next of 0\n"},
    {"IllegalCharacterAfterALine", {"IN", "OUT", "nm"}, "10 A\n20 \x81\x39\n",
     "Illegal character found in next of 10\n"},
    {"IllegalCharacterAfterAnEmptyLine", {"IN", "OUT", "nm"}, "10 A\n\n20 \x81\x39\n",
     "Illegal character found in next of -1\n"},
    {"NulByte", {"IN", "OUT", "nm"}, std::string("10 A\0B\n", 7), "Illegal character found in next of 0\n"},
    {"LeadByteBeforeTheLineEnd", {"IN", "OUT", "nm"}, "10 A\x81\n", "Illegal character found in next of 0\n"},
    {"LeadByteAtTheEndOfTheText", {"IN", "OUT", "nm"}, "10 A\x81", "Illegal character found in next of 0\n"},
    {"UpperDoubleByteCharacter", {"IN", "OUT", "nm"}, "10 \"\xE0\x40\"\n", "Illegal character found in next of 0\n"},
    {"LineWithoutNumber", {"IN", "OUT", "nm"}, "PRINT\n", "Illegal line number found in -1\n"},
    {"RepeatedLineNumber", {"IN", "OUT", "nm"}, "10 A\n10 B\n", "Illegal line number found in 10\n"},
    {"DescendingLineNumber", {"IN", "OUT", "nm"}, "10 A\n5 B\n", "Illegal line number found in 5\n"},
    {"SecondLineZero", {"IN", "OUT", "nm"}, "0 A\n0 B\n", "Illegal line number found in 0\n"},
    {"LineNumberAbove16Bits", {"IN", "OUT", "nm"}, "65536 A\n", "Illegal line number found in 65536\n"},
    {"HugeLineNumber", {"IN", "OUT", "nm"}, "10 A\n99999999999 B\n", "Illegal line number found in 2147483647\n"},
};

class PelquaneFailure : public testing::TestWithParam<ProgramCase> {};

TEST_P(PelquaneFailure, PrintsItsMessageAndEndsWithStatus1)
{
    runFailingCase(PELQUANE_PATH, GetParam());
}

INSTANTIATE_TEST_SUITE_P(TokeniserPelquane, PelquaneFailure, testing::ValuesIn(pelquaneFailures),
                         [](const testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

// The two paths differ as text but lead to one file, so comparing names would not find the clash.
// The input must also come through unchanged.
TEST(TokeniserPelquane, OutputIsTheInputThroughALink)
{
    TempDir dir;
    writeFile(dir.file("in"), program);
    // Without the link the run would test something else, so the test stops here if it cannot be
    // made.
    ASSERT_EQ(symlink(dir.file("in").c_str(), dir.file("link").c_str()), 0);
    RunResult result = runProgram(PELQUANE_PATH, {dir.file("in"), dir.file("link"), "nm"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Output file is the input file " + dir.file("link") + "\n");
    EXPECT_EQ(readFile(dir.file("in")), program);
}

// Pelquane treats a directory as a file it cannot open, while Dusmorin gets as far as reading it
// and reports a read error.
TEST(TokeniserPelquane, DirectoryIsNoInputFile)
{
    TempDir dir;
    RunResult result = runProgram(PELQUANE_PATH, {dir.path, dir.file("out"), "nm"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Can't open input file " + dir.path + "\n");
}

TEST(TokeniserPelquane, ModeSwitches)
{
    // PRINT has a different token in each mode, so one byte shows which mode was in force. No
    // switch means mode 5.
    struct ModeCase {
        std::vector<std::string> switches;
        int token;
    } cases[] = {{{}, 0x95}, {{"-5"}, 0x95}, {{"-6"}, 0x91}};
    for (const ModeCase& c : cases) {
        TempDir dir;
        writeFile(dir.file("in"), "10 PRINT\n");
        std::vector<std::string> args = c.switches;
        args.insert(args.end(), {dir.file("in"), dir.file("out"), "nm"});
        RunResult result = runProgram(PELQUANE_PATH, args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        // Compared as hex dumps, so that a mismatch in binary data can be read in the test's
        // output.
        EXPECT_EQ(hexDump(readFile(dir.file("out"))), hexDump(tapeImage("nm", tapeLine(10, bytes({c.token})))));
    }
}

// The temporary name fits next to the longest file name too.
TEST(TokeniserPelquane, WritesAnImageWithTheLongestFileName)
{
    TempDir dir;
    writeFile(dir.file("in"), program);
    // Linux file systems commonly allow 255 bytes in a name, so a temporary name made by adding to
    // this one would be refused.
    const std::string name(255, 'x');
    EXPECT_EQ(runProgram(PELQUANE_PATH, {dir.file("in"), dir.file(name), "nm"}).status, 0);
    EXPECT_EQ(readFile(dir.file(name)), image5);
    EXPECT_EQ(filesIn(dir), (std::vector<std::string> {"in", name}));
}

TEST(TokeniserPelquane, OverwritesAnExistingImage)
{
    TempDir dir;
    writeFile(dir.file("in"), program);
    // Longer than the new image, so that an old tail left behind would show.
    writeFile(dir.file("out"), std::string(1000, 'x'));
    EXPECT_EQ(runProgram(PELQUANE_PATH, {dir.file("in"), dir.file("out"), "nm"}).status, 0);
    EXPECT_EQ(readFile(dir.file("out")), image5);
}

const ProgramCase dusmorinFailures[] = {
    {"NoArguments", {}, "", dusmorinUsage},
    {"OneArgument", {"IN"}, "", dusmorinUsage},
    {"UnknownOption", {"-x", "IN", "OUT"}, image5, dusmorinUsage},
    {"CombinedOptions", {"-56", "IN", "OUT"}, image5, dusmorinUsage},
    {"MissingInput", {"IN-missing", "OUT"}, "", "Can't open input file IN-missing\n"},
    {"UnwritableOutput", {"IN", "/nonexistent/dir/out"}, image5, "Can't open output file /nonexistent/dir/out\n"},
    {"OutputIsTheInput", {"-a", "IN", "IN"}, image5, "Output file is the input file <IN>\n"},
    {"FullDisk", {"IN", "/dev/full"}, image5, "Can't write output file /dev/full\n"},
    {"OutputIsAFolder", {"IN", "/tmp"}, image5, "Can't open output file /tmp\n"},
    {"EmptyImage", {"-a", "IN", "OUT"}, "", "EOF reached 0\n"},
    {"NoHeader", {"-a", "IN", "OUT"}, std::string(9, '\xD3') + "x" + std::string(9, '\xD3'), "EOF reached 0\n"},
    {"CutInTheName", {"-a", "IN", "OUT"}, std::string(10, '\xD3') + "ab", "EOF reached 0\n"},
    {"CutInALine", {"-a", "-6", "IN", "OUT"}, tapeHeader("nm") + tapeLine(10, "A") + bytes({0xFF, 0xFF, 20, 0, 'B'}),
     "EOF reached 20\n"},
    {"CutInANumberToken", {"-a", "-6", "IN", "OUT"}, tapeHeader("nm") + bytes({0xFF, 0xFF, 30, 0, 0x1D, 0, 0}),
     "EOF reached 30\n"},
    {"CutBeforeTheEndLink", {"-a", "IN", "OUT"}, tapeHeader("nm") + tapeLine(10, "A") + std::string(1, '\0'),
     "EOF reached 10\n"},
};

class DusmorinFailure : public testing::TestWithParam<ProgramCase> {};

TEST_P(DusmorinFailure, PrintsItsMessageAndEndsWithStatus1)
{
    runFailingCase(DUSMORIN_PATH, GetParam());
}

INSTANTIATE_TEST_SUITE_P(TokeniserDusmorin, DusmorinFailure, testing::ValuesIn(dusmorinFailures),
                         [](const testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

// Linux lets a directory be opened for reading and fails only the read, so the message is about
// reading; no line was reached, hence the 0.
TEST(TokeniserDusmorin, DirectoryGivesAReadError)
{
    TempDir dir;
    RunResult result = runProgram(DUSMORIN_PATH, {dir.path, dir.file("out")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "File read error! 0\n");
}

TEST(TokeniserDusmorin, ImageLargerThanTheMemoryLimit)
{
    // The limit would stop the program before it reached its own code.
    if (addressSanitizer)
        GTEST_SKIP() << "under AddressSanitizer a program cannot start with ulimit -v";
    TempDir dir;
    // 60 << 20 is 62914560 bytes, while the limit of 40000 KiB below is 40960000 bytes, so the
    // file cannot be held whole in memory.
    writeFile(dir.file("in"), std::string(60 << 20, '\0'));
    // The limit is set in a shell so that it does not hold for the test itself, and exec makes the
    // status and messages those of Dusmorin. DUSMORIN_PATH is joined to the text around it, so it
    // must be a string literal.
    std::string command = "ulimit -v 40000; exec '" DUSMORIN_PATH "' '" + dir.file("in") + "' '" + dir.file("out") + "'";
    RunResult result = runProgram("/bin/sh", {"-c", command});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Memory allocation error! 0\n");
}

// The table of failures checks the message for this case; here the bytes of the image are checked
// after the run.
TEST(TokeniserDusmorin, OutputIsTheInputLeavesTheImageUntouched)
{
    TempDir dir;
    writeFile(dir.file("in"), image5);
    EXPECT_EQ(runProgram(DUSMORIN_PATH, {dir.file("in"), dir.file("in")}).status, 1);
    EXPECT_EQ(readFile(dir.file("in")), image5);
}

TEST(TokeniserDusmorin, OptionsMayRepeatAndTheLastModeCounts)
{
    // 0x91 is PRINT in mode 6 and ON in mode 5.
    std::string image = tapeImage("nm", tapeLine(10, bytes({0x91})));
    // With -6 first and -5 later, mode 5 holds and the byte lists as ON; in the opposite order it
    // lists as PRINT.
    struct OptionCase {
        std::vector<std::string> options;
        std::string line;
    } cases[] = {{{"-a"}, "10 ON"}, {{"-a", "-6"}, "10 PRINT"}, {{"-6", "-a", "-5", "-a"}, "10 ON"},
                 {{"-5", "-6", "-a"}, "10 PRINT"}};
    for (const OptionCase& c : cases) {
        TempDir dir;
        writeFile(dir.file("in"), image);
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {dir.file("in"), dir.file("out")});
        RunResult result = runProgram(DUSMORIN_PATH, args);
        EXPECT_EQ(result.status, 0);
        // The name fills six places, so nm is followed by four blanks. Lines end in CR LF.
        EXPECT_EQ(readFile(dir.file("out")), "Filename: nm    \r\n\r\n" + c.line + "\r\n");
    }
}

// A pipe has no size to ask for and cannot be rewound, so the image must be read as it comes. The
// shell returns the status of the last command, which is Dusmorin.
TEST(TokeniserDusmorin, ReadsAnImageFromAPipe)
{
    TempDir dir;
    writeFile(dir.file("in"), image5);
    std::string command = "cat '" + dir.file("in") + "' | '" DUSMORIN_PATH "' -a /dev/stdin '" + dir.file("out") + "'";
    RunResult result = runProgram("/bin/sh", {"-c", command});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(readFile(dir.file("out")), "Filename: nm    \r\n\r\n10 A\r\n20 B\r\n");
}

TEST(TokeniserPrograms, PelquaneThenDusmorin)
{
    TempDir dir;
    // GO TO comes back as GOTO, and LF as CR LF; the rest of the text must survive both programs
    // unchanged.
    writeFile(dir.file("in.bas"), "10 IF A THEN 100 ELSE 200 'x\n20 GO TO 10\n");
    ASSERT_EQ(runProgram(PELQUANE_PATH, {"-6", dir.file("in.bas"), dir.file("out.p6"), "GAME"}).status, 0);
    ASSERT_EQ(runProgram(DUSMORIN_PATH, {"-6", "-a", dir.file("out.p6"), dir.file("out.txt")}).status, 0);
    EXPECT_EQ(readFile(dir.file("out.txt")),
              "Filename: GAME  \r\n\r\n10 IF A THEN 100 ELSE 200 'x\r\n20 GOTO 10\r\n");
}

// Follows links, so a link that leads nowhere counts as missing, as does a path that cannot be
// examined.
bool fileExists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// Vellisk writes its image with the same conversion, after its report, also
// when the check found errors.
TEST(TokeniserVellisk, WritesTheImageThatPelquaneWrites)
{
    ASSERT_TRUE(fileExists(VELLISK_PATH)) << VELLISK_PATH;
    struct VelliskCase {
        std::string text;
        std::string modeSwitch;
        std::string velliskMode;
        bool checkFindsErrors;
    } cases[] = {{"10 PRINT \"abc\":GOTO 10\n20 END\n", "-6", "6", false},
                 {"10 PRINT \"abc\":GOTO 10\n20 END\n", "-5", "5", false},
                 {"10 GOTO 30\n20 END\n", "-6", "6", true}};
    for (const VelliskCase& c : cases) {
        TempDir dir;
        writeFile(dir.file("in.bas"), c.text);
        RunResult pelquane = runProgram(PELQUANE_PATH, {c.modeSwitch, dir.file("in.bas"), dir.file("p.p6"), "NAME"});
        ASSERT_EQ(pelquane.status, 0);
        // Vellisk takes the mode as a value after -b and the tape name after -f, where Pelquane
        // has a switch and a last argument.
        RunResult vellisk = runProgram(
            VELLISK_PATH, {"-b", c.velliskMode, "-o", dir.file("v.p6"), "-f", "NAME", dir.file("in.bas")});
        // 0 or 255 (errors found) depends on the check; 1 would be a failed image.
        if (c.checkFindsErrors)
            EXPECT_EQ(vellisk.status, 255) << vellisk.err;
        else
            EXPECT_TRUE(vellisk.status == 0 || vellisk.status == 255) << vellisk.err;
        EXPECT_EQ(hexDump(readFile(dir.file("v.p6"))), hexDump(readFile(dir.file("p.p6")))) << c.text;
        // The report's "Ok", the image line, and "Ok" once more.
        std::string tail = dir.file("v.p6") + "\nOk\n";
        const std::string& out = vellisk.out;
        // The size is compared first because a shorter output would make the start position wrap
        // round and compare() throw.
        EXPECT_TRUE(out.size() > tail.size() && out.compare(out.size() - tail.size(), tail.size(), tail) == 0) << out;
        // The output ends in Ok, so if the first Ok is the one at the end, the report's own is
        // missing.
        EXPECT_NE(out.find("Ok\n"), out.size() - 3) << out;
    }
}

// A text that cannot be converted ends with status 1, not with the 255 of a check that found
// errors.
TEST(TokeniserVellisk, StopsWithTheTokenisersMessage)
{
    ASSERT_TRUE(fileExists(VELLISK_PATH)) << VELLISK_PATH;
    TempDir dir;
    writeFile(dir.file("in.bas"), "10 A=1\n20 \x81\x39\n");
    RunResult vellisk = runProgram(VELLISK_PATH, {"-o", dir.file("v.p6"), dir.file("in.bas")});
    EXPECT_EQ(vellisk.status, 1);
    EXPECT_EQ(vellisk.err, "Illegal character found in next of 10\n");
}

// The three programs that write a file: a run that converts and one that fails
// only after the output was opened.
struct WriterCase {
    // Some tests compare this name with "Vellisk" or "Dusmorin" to choose what to expect or what
    // input to build, so a new name here must be changed there too.
    const char* name;
    const char* program;
    std::vector<std::string> args;
    std::string goodInput;
    // Must fail in the conversion, not at the opening of a file, and with status 1 in each
    // program.
    std::string badInput;
    std::string badError;
    std::string written;  // what the good input gives
    int readFailureStatus;   // when the input fails to read
    std::string readFailureError;
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

const WriterCase writerCases[] = {
    {"Pelquane", PELQUANE_PATH, {"IN", "OUT", "nm"}, program, "10 A\n20 \x81\x39\n",
     "Illegal character found in next of 10\n", image5, 1, "Can't open input file <IN>\n"},
    {"Dusmorin", DUSMORIN_PATH, {"-a", "IN", "OUT"}, image5, image5.substr(0, 27), "EOF reached 20\n",
     "Filename: nm    \r\n\r\n10 A\r\n20 B\r\n", 1, "File read error! 0\n"},
    // Its message is in the report.
    {"Vellisk", VELLISK_PATH, {"-o", "OUT", "-f", "nm", "IN"}, program, "10 A\n20 \x81\x39\n",
     "Illegal character found in next of 10\n", image5, 255, ""},
};

class WriterTest : public testing::TestWithParam<WriterCase> {};

// Writes through whatever "in" already is, so a test that makes "in" a link to something special
// must start the program itself.
RunResult runWriter(const WriterCase& c, const TempDir& dir, const std::string& input)
{
    writeFile(dir.file("in"), input);
    return runProgram(c.program, withPaths(c.args, dir));
}

// Vellisk ends with 255 when its check finds errors, and still writes the image.
void expectWritten(const WriterCase& c, const RunResult& result)
{
    if (std::string(c.name) == "Vellisk")
        EXPECT_TRUE(result.status == 0 || result.status == 255) << result.status << result.err;
    else
        EXPECT_EQ(result.status, 0) << result.err;
    // Holds for Vellisk with status 255 as well: what its check finds does not go to standard
    // error.
    EXPECT_EQ(result.err, "");
}

// Looks at the name itself and does not follow a link. The mask drops the file type and keeps the
// permission, set-id and sticky bits.
mode_t permissionsOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST_P(WriterTest, AFailedRunLeavesTheEarlierFileAsItWas)
{
    const WriterCase& c = GetParam();
    TempDir dir;
    writeFile(dir.file("out"), "earlier");
    RunResult result = runWriter(c, dir, c.badInput);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.badError);
    EXPECT_EQ(readFile(dir.file("out")), "earlier");
    // Nothing but the two known files may remain, so a temporary file left by the failed run would
    // fail here.
    EXPECT_EQ(filesIn(dir), (std::vector<std::string> {"in", "out"}));
}

// Input cut short by a read error is not a shorter input: the run fails and writes nothing.
// A read of this process's memory at address 0 fails.
TEST_P(WriterTest, AnInputThatFailsToReadLeavesTheEarlierFileAsItWas)
{
    const WriterCase& c = GetParam();
    TempDir dir;
    writeFile(dir.file("out"), "earlier");
    // /proc/self means the process that opens it, here the program under test. The link can be
    // opened, and only the read fails. runWriter is not used because it would write through this
    // link.
    ASSERT_EQ(symlink("/proc/self/mem", dir.file("in").c_str()), 0);
    RunResult result = runProgram(c.program, withPaths(c.args, dir));
    EXPECT_EQ(result.status, c.readFailureStatus);
    EXPECT_EQ(result.err, expandPaths(c.readFailureError, dir));
    EXPECT_EQ(readFile(dir.file("out")), "earlier");
    EXPECT_EQ(filesIn(dir), (std::vector<std::string> {"in", "out"}));
}

TEST_P(WriterTest, ASuccessfulRunReplacesTheFileAndKeepsItsPermissions)
{
    const WriterCase& c = GetParam();
    TempDir dir;
    writeFile(dir.file("out"), std::string(1000, 'x'));
    // 0640 is not what a new file gets under the usual mask of 022, which is 0644, so a file
    // replaced without copying its permissions is noticed.
    ASSERT_EQ(chmod(dir.file("out").c_str(), 0640), 0);
    expectWritten(c, runWriter(c, dir, c.goodInput));
    EXPECT_EQ(hexDump(readFile(dir.file("out"))), hexDump(c.written));
    EXPECT_EQ(permissionsOf(dir.file("out")), 0640u);
    EXPECT_EQ(filesIn(dir), (std::vector<std::string> {"in", "out"}));
}

TEST_P(WriterTest, AReplacedFileKeepsItsOwner)
{
    const WriterCase& c = GetParam();
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser may give a file to another owner";
    TempDir dir;
    writeFile(dir.file("out"), "earlier");
    // The programs run as the superuser here, so a file made anew and renamed into place would
    // belong to user 0 unless the owner is carried over.
    ASSERT_EQ(chown(dir.file("out").c_str(), 65534, 65534), 0);
    expectWritten(c, runWriter(c, dir, c.goodInput));
    EXPECT_EQ(readFile(dir.file("out")), c.written);
    struct stat info {};
    ASSERT_EQ(stat(dir.file("out").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

TEST_P(WriterTest, ANewFileGetsThePermissionsOfTheUmask)
{
    const WriterCase& c = GetParam();
    TempDir dir;
    // The mask can only be read by setting it, so it is put back at once, before any file is made.
    // The program inherits it: a mask of 022 gives 0644.
    mode_t mask = umask(0);
    umask(mask);
    expectWritten(c, runWriter(c, dir, c.goodInput));
    EXPECT_EQ(readFile(dir.file("out")), c.written);
    EXPECT_EQ(permissionsOf(dir.file("out")), 0666u & ~mask);
}

// A link stays a link, and both names of a file with two show the new content.
TEST_P(WriterTest, WritesThroughLinks)
{
    const WriterCase& c = GetParam();
    TempDir dir;
    writeFile(dir.file("target"), "earlier");
    ASSERT_EQ(symlink(dir.file("target").c_str(), dir.file("out").c_str()), 0);
    // The failing run comes first, while the old content is still there to be lost.
    EXPECT_EQ(runWriter(c, dir, c.badInput).status, 1);
    EXPECT_EQ(readFile(dir.file("target")), "earlier");
    expectWritten(c, runWriter(c, dir, c.goodInput));
    EXPECT_EQ(readFile(dir.file("target")), c.written);
    struct stat info {};
    // lstat looks at the link itself; a file renamed onto "out" would have taken the link's place.
    ASSERT_EQ(lstat(dir.file("out").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));

    // With two names for one file, a rename onto "out" would leave the old content under "other",
    // so the new content has to end up in the existing file.
    TempDir hard;
    writeFile(hard.file("out"), "earlier");
    ASSERT_EQ(link(hard.file("out").c_str(), hard.file("other").c_str()), 0);
    EXPECT_EQ(runWriter(c, hard, c.badInput).status, 1);
    EXPECT_EQ(readFile(hard.file("other")), "earlier");
    expectWritten(c, runWriter(c, hard, c.goodInput));
    EXPECT_EQ(readFile(hard.file("other")), c.written);
    EXPECT_EQ(readFile(hard.file("out")), c.written);
}

// A link to a name not yet taken makes no file there before the end.
TEST_P(WriterTest, AFailedRunThroughALinkToAFreeNameMakesNoFile)
{
    const WriterCase& c = GetParam();
    TempDir dir;
    // A relative target is looked up from the link's own directory, so the file would appear as
    // "new" beside the link.
    ASSERT_EQ(symlink("new", dir.file("out").c_str()), 0);
    RunResult result = runWriter(c, dir, c.badInput);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.badError);
    // The link is listed although it leads nowhere; "new" must not be there yet.
    EXPECT_EQ(filesIn(dir), (std::vector<std::string> {"in", "out"}));
    expectWritten(c, runWriter(c, dir, c.goodInput));
    EXPECT_EQ(readFile(dir.file("new")), c.written);
}

// An input whose output is larger than one block of the file size limit.
std::string largeInput(const WriterCase& c)
{
    std::string text;
    std::string lines;
    // 200 lines. Dusmorin's listing of them takes 1492 bytes without its heading, more than a
    // block, whether the shell counts in 512 or 1024 bytes.
    for (int number = 10; number <= 2000; number += 10) {
        text += std::to_string(number) + " A\n";
        lines += tapeLine(number, "A");
    }
    return std::string(c.name) == "Dusmorin" ? tapeImage("nm", lines) : text;
}

// What a link leads to is replaced whole, so that a write that fails, here
// under a limit on the size of files, leaves it as it was. The report goes to
// /dev/null, away from the limit.
TEST_P(WriterTest, AFailedWriteThroughALinkLeavesTheEarlierFile)
{
    const WriterCase& c = GetParam();
    TempDir dir;
    writeFile(dir.file("target"), "earlier");
    ASSERT_EQ(symlink("target", dir.file("out").c_str()), 0);
    writeFile(dir.file("in"), largeInput(c));
    std::vector<std::string> args = withPaths(c.args, dir);
    // The argument after the script becomes $0, here the program, and the rest become $@. A signal
    // ignored in the shell stays ignored after exec, so going over the limit gives a write error
    // instead of ending the program by SIGXFSZ.
    args.insert(args.begin(), {"-c", "trap '' XFSZ; ulimit -f 1; exec \"$0\" \"$@\" >/dev/null", c.program});
    RunResult result = runProgram("/bin/sh", args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Can't write output file " + dir.file("out") + "\n");
    EXPECT_EQ(readFile(dir.file("target")), "earlier");
    EXPECT_EQ(filesIn(dir), (std::vector<std::string> {"in", "out", "target"}));
}

// Renaming could replace a read-only file; writing into it cannot.
TEST_P(WriterTest, ARefusedTargetIsStillRefused)
{
    const WriterCase& c = GetParam();
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may write into a read-only file";
    TempDir dir;
    writeFile(dir.file("out"), "earlier");
    // Renaming needs only the right to write in the directory, which the test has, so the refusal
    // must come from the file's own permissions.
    ASSERT_EQ(chmod(dir.file("out").c_str(), 0444), 0);
    RunResult result = runWriter(c, dir, c.goodInput);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Can't open output file " + dir.file("out") + "\n");
    EXPECT_EQ(readFile(dir.file("out")), "earlier");
    EXPECT_EQ(filesIn(dir), (std::vector<std::string> {"in", "out"}));
}

INSTANTIATE_TEST_SUITE_P(TokeniserOutputFiles, WriterTest, testing::ValuesIn(writerCases),
                         [](const testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

// Standard output as the output file: written at the end, and a failed write
// of it fails the run.
TEST(TokeniserOutputFiles, StandardOutputAsTheOutputFile)
{
    // A loop in place of a parameterised test, because one of the programs is left out.
    for (const WriterCase& c : writerCases) {
        if (std::string(c.name) == "Vellisk")
            continue;  // its report goes there too
        TempDir dir;
        writeFile(dir.file("in"), c.goodInput);
        std::vector<std::string> args = withPaths(c.args, dir);
        // Only the output path is exchanged, so the options and the input stay those of the table.
        std::replace(args.begin(), args.end(), dir.file("out"), std::string("/dev/stdout"));
        RunResult result = runProgram(c.program, args);
        EXPECT_EQ(result.status, 0) << c.name;
        // Must match exactly: any other text on standard output would end up inside the converted
        // file.
        EXPECT_EQ(result.out, c.written) << c.name;

        // The shell redirects before it starts the program. Small output may wait in a buffer
        // until the end, so the failure has to be noticed there too.
        std::string command = "exec \"$0\" \"$@\" > /dev/full";
        args.insert(args.begin(), {"-c", command, c.program});
        RunResult full = runProgram("/bin/sh", args);
        EXPECT_EQ(full.status, 1) << c.name;
        EXPECT_EQ(full.err, "Can't write output file /dev/stdout\n") << c.name;
    }
}

} // namespace
