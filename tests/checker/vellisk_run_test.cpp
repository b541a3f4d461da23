// Whole runs of the Vellisk program: command line, report, encodings, exit status and the
// tape image.
#include "console/babel.h"

#include "tests/support/run_program.h"
#include "tests/support/scratch.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Tests that compare a whole report pass the fixture folder as cwd and a bare file name, because
// the report repeats the name as it was given.
RunResult vellisk(const std::vector<std::string>& args, const fs::path& cwd = {})
{
    return runProgram(VELLISK_PATH, args, "", cwd.string());
}

// Both helpers take wide text and share one signature, so one expected literal serves both console
// encodings and expectUsage can take either as its encoder.
std::string sjis(const std::wstring& text) { return wideToSjis(text); }
std::string utf8(const std::wstring& text) { return wideToUtf8(text); }

std::string fixture(const std::string& name) { return std::string(FIXTURE_DIR) + "/" + name; }

const std::wstring usageFirstLine = L"Usage: Vellisk ファイル名 [オプション]\n";
const std::wstring usageLastLine = L"b,o,fオプションの書式: -b 5 -o 出力ファイル名 -f BASICリストファイル名\n";

// The usage text, in whichever encoding the helper gives.
void expectUsage(const std::string& out, std::string (*encode)(const std::wstring&))
{
    // A search with rfind from position 0 can match only at the very start, so a result of 0 means
    // that the output begins with this line. The same idiom is used for the other prefix checks
    // below.
    EXPECT_EQ(out.rfind(encode(usageFirstLine), 0), 0u) << out;
    EXPECT_NE(out.find(encode(L"オプション:\n")), std::string::npos);
    EXPECT_NE(out.find(encode(L"-b [ --output-mode ] arg (=5)")), std::string::npos);
    EXPECT_NE(out.find(encode(L"-f [ --basic-file ] arg (=plq)")), std::string::npos);
    EXPECT_NE(out.find(encode(L"-l [ --list-variables ]")), std::string::npos);
    EXPECT_NE(out.find(encode(L"出力をUTF-8でエンコード")), std::string::npos);
    EXPECT_NE(out.find(encode(L"p,t,x,dオプションの行番号指定例: -p 100,200-300\n")), std::string::npos);
    EXPECT_EQ(out.find("input-file"), std::string::npos) << "the hidden group is never printed";
    const std::string last = encode(usageLastLine);
    // Stops here when the output is shorter than the last line; otherwise the unsigned subtraction
    // below would wrap round and substr would throw instead of reporting a failed expectation.
    ASSERT_GE(out.size(), last.size());
    EXPECT_EQ(out.substr(out.size() - last.size()), last);
}

} // namespace

TEST(VelliskRun, UsageAndVersion)
{
    RunResult none = vellisk({});
    EXPECT_EQ(none.status, 0);
    expectUsage(none.out, sjis);
    // Hiragana and katakana start with the byte E3 in UTF-8, so a usage text that slipped through
    // unconverted would contain it.
    EXPECT_EQ(none.out.find("\xE3"), std::string::npos) << "no UTF-8 without -u";

    // Naming a readable program beside -h changes nothing: the output equals that of the empty
    // command line, so the file is not checked.
    RunResult help = vellisk({"-h", fixture("remarks_lf.bas")});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, none.out);

    RunResult utf = vellisk({"-u", "-h"});
    EXPECT_EQ(utf.status, 0);
    expectUsage(utf.out, utf8);

    const std::string version = "Vellisk ver.1.8.0\n";
    // The last list also asks for help, gives a line list and names two files. The version still
    // wins, with status 0, so it is decided before the help and before the file count.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-v"}, {"-u", "--version"}, {"-h", "-v", "-l", "-p", "10", "a.bas", "b.bas"}}) {
        RunResult v = vellisk(args);
        EXPECT_EQ(v.status, 0);
        EXPECT_EQ(v.out.rfind(version, 0), 0u) << v.out;
        EXPECT_EQ(std::count(v.out.begin(), v.out.end(), '\n'), 3);
        // The loop variable is unsigned on purpose: as a signed char, a byte from 0x80 up would be
        // negative and pass the comparison.
        for (unsigned char c : v.out)
            EXPECT_LT(c, 0x80) << "authorship lines are ASCII";
        EXPECT_TRUE(v.err.empty());
    }
}

TEST(VelliskRun, RejectedCommandLinesPrintTheUsageAndFail)
{
    // The rows are an undefined option, a mode that is no number, a single-value option given
    // twice, an option without its value, and a bad value that -h does not excuse.
    const std::vector<std::vector<std::string>> lines = {
        {"--bogus", fixture("remarks_lf.bas")},
        {"-b", "abc", fixture("remarks_lf.bas")},
        {"-o", "a", "-o", "b", fixture("remarks_lf.bas")},
        {fixture("remarks_lf.bas"), "-p"},
        {"-h", "-b", "abc"},
    };
    for (const auto& args : lines) {
        RunResult run = vellisk(args);
        // Three statuses recur in these tests: 0 for a run that went well, 255 for a refused
        // command line or a program with errors, and 1 when the image or the report could not be
        // written.
        EXPECT_EQ(run.status, 255) << args[0];
        expectUsage(run.out, sjis);
        // A run announces the file it checks with this word, so its absence shows that the refusal
        // came before the check.
        EXPECT_EQ(run.out.find(sjis(L"解析中")), std::string::npos);
    }
    // An undefined option is refused before anything is stored, so -u never takes effect;
    // a bad value is refused while storing, after -u.
    RunResult undefined = vellisk({"-u", "--nope"});
    EXPECT_EQ(undefined.status, 255);
    expectUsage(undefined.out, sjis);
    RunResult badValue = vellisk({"-u", "-b", "abc"});
    EXPECT_EQ(badValue.status, 255);
    expectUsage(badValue.out, utf8);
}

TEST(VelliskRun, FileCountAndUnreadableFiles)
{
    RunResult two = vellisk({fixture("remarks_lf.bas"), fixture("remarks_crlf.bas")});
    EXPECT_EQ(two.status, 255);
    EXPECT_EQ(two.out, sjis(L"ファイル名は１つのみ指定可能です。\n"));

    // The refusal is the whole output, with no line announcing a check, so the names are counted
    // before either file is opened. The line list is well formed here, because a malformed one
    // would be reported first.
    RunResult twoUtf = vellisk({"-u", "-p", "10", "a", "b"});
    EXPECT_EQ(twoUtf.status, 255);
    EXPECT_EQ(twoUtf.out, utf8(L"ファイル名は１つのみ指定可能です。\n"));

    RunResult missing = vellisk({"no-such-file.bas"}, FIXTURE_DIR);
    EXPECT_EQ(missing.status, 255);
    // The prefix is spelt in raw bytes so that this expectation does not lean on wideToSjis. A hex
    // escape takes every hex digit that follows it; \x20 ends here only because "n" is not one, so
    // a file name starting with a digit or with a to f would need a separate literal.
    EXPECT_EQ(missing.out, "\x89\xF0\x90\xCD\x92\x86\x3A\x20no-such-file.bas\n" +
                               sjis(L"ファイルのオープンに失敗しました。\n"));

    // A folder opens on this system but cannot be read: it must not pass for an empty program.
    RunResult folder = vellisk({"-u", FIXTURE_DIR});
    EXPECT_EQ(folder.status, 255);
    EXPECT_EQ(folder.out, utf8(L"解析中: ") + FIXTURE_DIR + "\n" + utf8(L"ファイルのオープンに失敗しました。\n"));
}

TEST(VelliskRun, MalformedLineLists)
{
    struct Case {
        std::vector<std::string> args;
        const wchar_t* message;
    };
    // Each message names the option by its short letter, also when the long form was used, as with
    // --hex. Where several lists are malformed only the first in reading order is reported,
    // because the whole output is compared.
    const Case cases[] = {
        {{"-p", "x"}, L"pオプションの書式が間違っています。\n"},
        {{"-t", "100-"}, L"tオプションの書式が間違っています。\n"},
        {{"--hex", "1,,2"}, L"xオプションの書式が間違っています。\n"},
        {{"-d", "1 2"}, L"dオプションの書式が間違っています。\n"},
        {{"-d", "2147483648"}, L"dオプションの書式が間違っています。\n"},
        {{"-p", "10", "-p", "20-"}, L"pオプションの書式が間違っています。\n"},
        // The options are read play, talk, hex, digit, whatever their order here.
        {{"-d", "z", "-t", "5", "-p", "x"}, L"pオプションの書式が間違っています。\n"},
        {{"-d", "z", "-x", "5,"}, L"xオプションの書式が間違っています。\n"},
        // A malformed list comes before the file count.
        {{"-p", "1-", "a.bas", "b.bas"}, L"pオプションの書式が間違っています。\n"},
        // Full-width digits are not digits of a line list.
        {{"-p", sjis(L"１００")}, L"pオプションの書式が間違っています。\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // A readable program completes the command line, so the list is the only thing wrong with
        // it. In the row that already names two files this makes three, and the list is still what
        // gets reported.
        args.push_back(fixture("remarks_lf.bas"));
        RunResult run = vellisk(args);
        EXPECT_EQ(run.status, 255) << c.args[1];
        EXPECT_EQ(run.out, sjis(c.message)) << c.args[1];

        args.insert(args.begin(), "-u");
        RunResult utf = vellisk(args);
        EXPECT_EQ(utf.out, utf8(c.message)) << c.args[1];
    }

    // The counterpart of the refused lists: a comma list, blanks around a number, a range between
    // negative numbers and a plus sign all pass. Only the start of the report is compared, which
    // is enough to show that the check began.
    RunResult good = vellisk({"-u", "-p", "10,20-30", "-t", " 5 ", "-x", "-5--1", "-d", "+7", fixture("fullwidth.bas")});
    EXPECT_EQ(good.out.rfind(utf8(L"解析中: ")), 0u) << good.out;
}

namespace {

std::string remarksReport(const std::string& path)
{
    return "解析中: " + path + "\n"
           "エラー:\n"
           "テキスト行:5 BASIC行:25 行番号が昇順になっていません\n"
           "テキスト行:6 BASIC行:30 行番号が昇順になっていません\n"
           "テキスト行:6 BASIC行:30 行番号に重複があります\n"
           "テキスト行:7 BASIC行:40 シンタックスエラー[40]\n"
           "テキスト行:8 BASIC行:N/A シンタックスエラー[REM NO NUMBER]\n"
           "テキスト行:9 BASIC行:50 シンタックスエラー[50 REM TICK`]\n"
           "Ok\n";
}

} // namespace

TEST(VelliskRun, ProgramOfRemarksColonsAndBareNumbers)
{
    for (const char* name : {"remarks_lf.bas", "remarks_crlf.bas"}) {
        RunResult run = vellisk({"-u", name}, FIXTURE_DIR);
        EXPECT_EQ(run.status, 255);
        EXPECT_EQ(run.out, remarksReport(name));
        EXPECT_TRUE(run.err.empty());

        RunResult shiftJis = vellisk({name}, FIXTURE_DIR);
        EXPECT_EQ(shiftJis.status, 255);
        // The Shift_JIS expectation is converted from the UTF-8 one, so the two runs may differ in
        // encoding only.
        EXPECT_EQ(shiftJis.out, sjis(utf8ToWide(remarksReport(name))));
    }
}

TEST(VelliskRun, FullWidthFormsAreNormalised)
{
    RunResult run = vellisk({"-u", "fullwidth.bas"}, FIXTURE_DIR);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, "解析中: fullwidth.bas\n"
                       "エラー:\n"
                       "テキスト行:2 BASIC行:20 シンタックスエラー[20 ＇NO]\n"
                       "テキスト行:3 BASIC行:N/A シンタックスエラー[REM!#$%&()*+,-./;<=>?@[]^_{|}[]\\～' Z]\n"
                       "Ok\n");
}

TEST(VelliskRun, UndecodableBytesFailTheirLineOnly)
{
    RunResult run = vellisk({"-u", "undecodable.bas"}, FIXTURE_DIR);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, "解析中: undecodable.bas\n"
                       "エラー:\n"
                       "テキスト行:1 BASIC行:10 シンタックスエラー[10 REM A\uFFFDB]\n"
                       "テキスト行:2 BASIC行:20 シンタックスエラー[20 REM C\uFFFDD]\n"
                       "テキスト行:3 BASIC行:30 シンタックスエラー[30 REM E\uFFFDF]\n"
                       "テキスト行:4 BASIC行:40 シンタックスエラー[40]\n"
                       "テキスト行:5 BASIC行:50 シンタックスエラー[50 REM \uFFFD]\n"
                       "Ok\n");

    // Shift_JIS has no U+FFFD: the console substitutes it and prints the rest of the line.
    RunResult shiftJis = vellisk({"undecodable.bas"}, FIXTURE_DIR);
    for (const char* tail : {"10 REM A?B]\n", "20 REM C?D]\n", "30 REM E?F]\n", "50 REM ?]\nOk\n"})
        EXPECT_NE(shiftJis.out.find(tail), std::string::npos) << tail;
}

TEST(VelliskRun, LongLinesAreReportedWhole)
{
    Scratch scratch;
    const std::string remark(5000, 'q');
    // Both lines are equally long, but only the first ends in the backtick that makes it an error.
    // A line cut short would lose the backtick or part of the quoted text.
    const fs::path file = scratch.file("long.bas", "10 rem " + remark + "`\n20 rem " + remark + "\n");
    RunResult run = vellisk({file.string()});
    EXPECT_EQ(run.status, 255);
    // The file is written in lower case and quoted in capitals, so rem and each q are expected as
    // REM and Q.
    EXPECT_EQ(run.out, sjis(L"解析中: ") + file.string() + "\n" + sjis(L"エラー:\nテキスト行:1 BASIC行:10 シンタックスエラー[") +
                           "10 REM " + std::string(5000, 'Q') + "`]\nOk\n");
}

TEST(VelliskRun, CleanProgramsEndWithStatusZero)
{
    Scratch scratch;
    struct Case {
        std::string text;
        std::vector<std::string> options;
        std::string report;
    };
    // A file with no lines, or with blank ones only, counts as a clean program. With -l the
    // headings are printed even when there is no variable to list. In the last row A is assigned
    // but never read, and the x after the jump target is quoted as X.
    const Case cases[] = {
        {"", {}, "Ok\n"},
        {"\r\n\r\n", {}, "Ok\n"},
        {"10 rem\n20 ' \x82\xa9\x82\xc8\n", {}, "Ok\n"},
        {"10 rem\n", {"-l"}, "変数一覧: \n変数名: [ 代入行番号リスト ][ 参照行番号リスト ] \nOk\n"},
        // Warnings alone do not fail the check.
        {"10 a=1\n20 goto 30 x\n30 rem\n", {},
         "警告:\nテキスト行:1 BASIC行:10 変数[A]はどこからも参照されていません\n"
         "テキスト行:2 BASIC行:20 行番号の後に余分な記述があります。エラーにはなりませんが、意図した記述ですか？(X)\n"
         "Ok\n"},
    };
    for (const Case& c : cases) {
        const fs::path file = scratch.file("clean.bas", c.text);
        std::vector<std::string> args = c.options;
        args.insert(args.begin(), "-u");
        args.push_back(file.string());
        RunResult run = vellisk(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "解析中: " + file.string() + "\n" + c.report);
    }

    // Run from three folders above the fixtures, so that the relative name resolves and is printed
    // back as given.
    RunResult example = vellisk({"examples/remarks.bas"}, fs::path(FIXTURE_DIR) / ".." / ".." / "..");
    EXPECT_EQ(example.status, 0);
    EXPECT_EQ(example.out, sjis(L"解析中: ") + "examples/remarks.bas\nOk\n");
}

// The tape image: the same bytes as Pelquane writes for the same text, mode and name.
TEST(VelliskRun, TapeImageMatchesPelquane)
{
    Scratch scratch;
    const fs::path clean = fs::path(FIXTURE_DIR) / ".." / ".." / ".." / "examples" / "remarks.bas";
    // The errors in this program change the exit status but not the image: it is still written and
    // must match Pelquane byte for byte.
    const fs::path faulty = scratch.file("faulty.bas", "10 REM \x82\xa0\r\n20 goto 99\r\n30 x\r\n40 print 1.5\r\n");
    struct Case {
        fs::path source;
        std::vector<std::string> options;
        std::string pelquaneMode;
        std::string name;
        int status;
    };
    // The first row gives neither option and must equal mode 5 under the name plq, the defaults
    // that the usage text announces.
    const Case cases[] = {
        {clean, {}, "-5", "plq", 0},
        {clean, {"-b", "6", "-f", "remarks"}, "-6", "remarks", 0},
        {faulty, {"-b", "5", "-f", "LONGERNAME"}, "-5", "LONGERNAME", 255},
        {faulty, {"--output-mode=6"}, "-6", "plq", 255},
    };
    for (const Case& c : cases) {
        const fs::path ours = scratch.dir / "vellisk.cas";
        const fs::path theirs = scratch.dir / "pelquane.cas";
        std::vector<std::string> args = c.options;
        args.insert(args.begin(), {"-u", "-o", ours.string()});
        args.push_back(c.source.string());
        RunResult run = vellisk(args);
        EXPECT_EQ(run.status, c.status) << c.source;
        // The first Ok closes the report of the check; the second comes only once the image is
        // written.
        const std::string tail = "Ok\nテープイメージ出力: " + ours.string() + "\nOk\n";
        ASSERT_GE(run.out.size(), tail.size());
        EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);

        RunResult reference = runProgram(PELQUANE_PATH, {c.pelquaneMode, c.source.string(), theirs.string(), c.name});
        ASSERT_EQ(reference.status, 0) << reference.err;
        const std::string image = readFile(ours);
        // Two empty results would compare equal, so the image must first be shown to have content.
        EXPECT_GT(image.size(), 27u);
        EXPECT_EQ(image, readFile(theirs)) << c.source << " " << c.pelquaneMode;
        // Both images go before the next case, which could otherwise compare files left over from
        // this one.
        fs::remove(ours);
        fs::remove(theirs);
    }
}

// A pipe or a FIFO can be read once: the image is that of the text the check read, with
// no second open that would find the pipe used up, or wait for a writer for ever.
TEST(VelliskRun, TapeImageOfAPipeOrAFifoIsThatOfTheTextChecked)
{
    Scratch scratch;
    const fs::path game = fs::path(FIXTURE_DIR) / ".." / ".." / ".." / "examples" / "game.bas";
    // The added line jumps to 99 so that the check has an error to report, which is why the runs
    // below expect 255.
    const fs::path source = scratch.file("p.bas", readFile(game) + "9000 goto 99\r\n");
    const fs::path fifo = scratch.dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path ours = scratch.dir / "vellisk.cas";
    const fs::path theirs = scratch.dir / "pelquane.cas";
    // $0 Vellisk, $1 the text, $2 the image, $3 the FIFO, then Vellisk's options. The runner's
    // alarm reaches only the shell, so each process here has its own shorter bound: a writer
    // whose FIFO is never read to its end then fails the case instead of staying for ever.
    const std::string throughPipe = R"(f=$1 o=$2; shift 3; cat "$f" | timeout 10 "$0" -u -o "$o" "$@" /dev/stdin)";
    // Opening a FIFO waits for the other end, so the writer runs in the background. Its
    // redirection sits inside the inner sh, because an open made by the outer shell would wait
    // outside the time limit. Vellisk's status is saved in s before wait replaces it, and is
    // returned only if the writer finished cleanly; otherwise the script ends with 99.
    const std::string throughFifo =
        R"(f=$1 o=$2 q=$3; shift 3; timeout 10 sh -c 'cat "$1" > "$2"' sh "$f" "$q" & w=$!;)"
        R"( timeout 10 "$0" -u -o "$o" "$@" "$q"; s=$?;)"
        R"( wait $w || { echo "the FIFO was not read to its end" >&2; exit 99; }; exit $s)";
    struct Case {
        const char* way;
        std::vector<std::string> options;
        std::string pelquaneMode;
        std::string name;
    };
    const Case cases[] = {
        {"pipe", {}, "-5", "plq"},
        {"pipe", {"-b", "6", "-f", "GAME"}, "-6", "GAME"},
        {"fifo", {"-b", "5", "-f", "LONGERNAME"}, "-5", "LONGERNAME"},
        {"fifo", {"-b", "6"}, "-6", "plq"},
    };
    const RunResult fromFile = vellisk({"-u", source.string()});
    // The report is taken from the first line end on, since the line before it names the source,
    // which is a path here but /dev/stdin or the FIFO below.
    const std::string report = fromFile.out.substr(fromFile.out.find('\n'));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.way) + " " + c.pelquaneMode + " " + c.name);
        // After -c and the script, sh takes the next argument as $0, so Vellisk's path lands
        // there. The FIFO is passed in the pipe cases too, because both scripts drop three
        // arguments before handing the rest to Vellisk as options.
        std::vector<std::string> args = {"-c", std::string(c.way) == "pipe" ? throughPipe : throughFifo, VELLISK_PATH,
                                         source.string(), ours.string(), fifo.string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        RunResult run = runProgram("/bin/sh", args);
        EXPECT_EQ(run.status, 255);
        EXPECT_EQ(run.err, "");
        const std::string tail = "テープイメージ出力: " + ours.string() + "\nOk\n";
        EXPECT_EQ(run.out.substr(run.out.find('\n')), report + tail);

        RunResult reference = runProgram(PELQUANE_PATH, {c.pelquaneMode, source.string(), theirs.string(), c.name});
        ASSERT_EQ(reference.status, 0) << reference.err;
        EXPECT_GT(readFile(ours).size(), 100u);
        // The reference was made from the ordinary file, so equality shows that nothing was lost
        // or read twice on the way through the pipe or the FIFO.
        EXPECT_EQ(readFile(ours), readFile(theirs));
        fs::remove(ours);
        fs::remove(theirs);
    }
}

TEST(VelliskRun, AnUnwritableImageEndsWithStatusOneAfterTheReport)
{
    Scratch scratch;
    const fs::path source = scratch.file("p.bas", "10 rem\n");
    // The folder is never created, so the image cannot be opened for writing although the program
    // itself is clean.
    const std::string image = (scratch.dir / "missing-folder" / "p.cas").string();
    RunResult run = vellisk({"-u", "-o", image, source.string()});
    EXPECT_EQ(run.status, 1);
    // The image is announced before it is written, so its line appears even now; what tells a
    // failure on standard output is that no second Ok follows.
    EXPECT_EQ(run.out, "解析中: " + source.string() + "\nOk\nテープイメージ出力: " + image + "\n");
    EXPECT_NE(run.err.find(image), std::string::npos) << run.err;
}

TEST(VelliskRun, OutputModeOtherThanFiveOrSixWritesNothing)
{
    Scratch scratch;
    const fs::path source = scratch.file("p.bas", "10 rem\n");
    const fs::path image = scratch.dir / "p.cas";
    // 7 is a number, so unlike "-b abc" it passes the command line and is refused only after the
    // report, with the option's own message instead of the usage.
    RunResult run = vellisk({"-u", "-b", "7", "-o", image.string(), source.string()});
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, "解析中: " + source.string() + "\nOk\nbオプションの書式が間違っています。\n");
    EXPECT_FALSE(fs::exists(image));

    // Without an output file the mode is never looked at.
    RunResult noImage = vellisk({"-b", "7", source.string()});
    EXPECT_EQ(noImage.status, 0);
}

TEST(VelliskRun, RefusesToWriteTheImageOverItsOwnSource)
{
    Scratch scratch;
    const std::string text = "10 rem keep me\r\n20 'and me\r\n";
    const fs::path source = scratch.file("self.bas", text);
    fs::create_directory(scratch.dir / "sub");
    fs::create_symlink(source, scratch.dir / "link.bas");
    fs::create_hard_link(source, scratch.dir / "hard.bas");
    // Five ways to name the source. Since the input is given as "self.bas", comparing names as
    // text would catch only the last, and following links would still miss the hard link, which is
    // a second name of the same file.
    const std::vector<std::string> sameFile = {
        source.string(),
        (scratch.dir / "sub" / ".." / "self.bas").string(),
        (scratch.dir / "link.bas").string(),
        (scratch.dir / "hard.bas").string(),
        "self.bas",
    };
    for (const std::string& output : sameFile) {
        RunResult run = vellisk({"-u", "-o", output, "self.bas"}, scratch.dir);
        EXPECT_EQ(run.status, 1) << output;
        EXPECT_NE(run.err.find("input file"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // The first and the last Ok are at the same place, so there is not one for the report and
        // another for an image.
        EXPECT_EQ(run.out.find("Ok\n"), run.out.rfind("Ok\n")) << "no second Ok: " << run.out;
        // Checked after each spelling, so a source that was truncated or replaced is pinned to the
        // name that did it.
        EXPECT_EQ(readFile(source), text) << output;
    }
}

// The report is the product of a check: when standard output cannot take it the run fails,
// whatever the check found; the tape image is still written.
TEST(VelliskRun, AReportThatCannotBeWrittenEndsWithStatusOne)
{
    Scratch scratch;
    const fs::path clean = fs::path(FIXTURE_DIR) / ".." / ".." / ".." / "examples" / "remarks.bas";
    const fs::path faulty = scratch.file("faulty.bas", "10 goto 99\r\n");
    const std::string image = (scratch.dir / "p.cas").string();
    struct Case {
        std::vector<std::string> args;
        int statusWithAConsole;
    };
    // The usual statuses include both 0 and 255, so the 1 expected below is shown to override
    // success and failure alike, also for the version, the help and a refused command line.
    const Case cases[] = {
        {{clean.string()}, 0},
        {{faulty.string()}, 255},
        {{"-o", image, clean.string()}, 0},
        {{"-o", image, faulty.string()}, 255},
        {{"-v"}, 0},
        {{"-h"}, 0},
        {{"--bogus"}, 255},
    };
    for (const Case& c : cases) {
        fs::remove(image);
        EXPECT_EQ(vellisk(c.args).status, c.statusWithAConsole) << c.args[0];
        // Writing to /dev/full fails as on a full disk. With exec the shell becomes Vellisk, so
        // the status seen is the program's own; "$0" is its path and "$@" the case's arguments.
        std::vector<std::string> args = {"-c", "exec \"$0\" \"$@\" > /dev/full", VELLISK_PATH};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult full = runProgram("/bin/sh", args);
        EXPECT_EQ(full.status, 1) << c.args[0];
        EXPECT_EQ(full.err, "") << c.args[0];
        if (c.args[0] == "-o") {
            EXPECT_GT(readFile(image).size(), 27u) << c.args.back();
        }
    }
}

// A failed conversion leaves an earlier image as it was, and nothing else in its folder.
TEST(VelliskRun, AFailedImageLeavesTheEarlierOneUntouched)
{
    Scratch scratch;
    const fs::path source = scratch.file("p.bas", "10 rem\r\n20 \x81\x39\r\n");
    const fs::path image = scratch.file("p.cas", "earlier image");
    RunResult run = vellisk({"-u", "-o", image.string(), source.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Illegal character found in next of 10\n");
    EXPECT_EQ(readFile(image), "earlier image");
    // A default-constructed directory_iterator is the end, so the distance counts the entries of
    // the folder: the source and the earlier image. A temporary file left behind would make it 3.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.dir), fs::directory_iterator()), 2);
}
