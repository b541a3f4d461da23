// Whole runs: command line, file names, settings file and the faulty runs.
#include "tambrel_runner.h"

#include "console/console.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

// Kept in UTF-8; a run that prints it before the switch to UTF-8 is compared with its toConsole
// form.
const std::string usage =
    "Usage: Tambrel ファイル名 [オプション]\n"
    "オプション:\n"
    "  -h [ --help ]         ヘルプを表示\n"
    "  -v [ --version ]      バージョンを表示\n"
    "  -u [ --utf8 ]         出力をUTF-8でエンコード\n"
    "  -s [ --store ]        実行時の設定を保存\n"
    "  -r [ --restore ]      保存された設定で実行\n";

TEST(TambrelCommandLine, RefusedAndInformativeCommandLines)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    const std::string banner = "=== Tambrel2 ===\n";
    // Status 255 marks a refused command line, while runs that fail later, over their files or
    // answers, end with 1.
    const Case cases[] = {
        {{"-u"}, 0, banner + usage},
        {{"-u", "--help", "t.raw"}, 0, banner + usage},
        {{"-u", "-h"}, 0, banner + usage},
        // Rejected by the option parser: usage, but a failure status; not yet in UTF-8.
        {{"-u", "--bogus", "t.raw"}, 255, banner + usage},
        {{"-u", "t.raw", "other.raw"}, 255, banner + "ファイル名は１つのみ指定可能です。"},
        {{"-u", "-s", "-r", "t.raw"}, 255, banner + "--store と --restore オプションは同時に使用できません。\n"},
        {{"-u", "-r", "t.raw"}, 255, banner + "queltparams.txt が見つかりません。\n"},
        {{"--version"}, 0, banner + "Tambrel ver.2.3\nRaw tape image to Quelt container converter\n"
                                    "Written by the Tambrel developers\n"},
    };
    for (const Case& c : cases) {
        // The second argument tells the cases apart, as the first is nearly always -u; a case with
        // a single argument is named by that one.
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : c.args[0]);
        TempDir dir;
        // The tape exists and the answers would do for a whole run, so a missing container
        // afterwards comes from the command line alone.
        dir.write("t.raw", "abc");
        RunResult run = runTambrel(dir, c.args, "0\n0\n");
        EXPECT_EQ(run.status, c.status);
        // The out field of this case is not compared: its run has not reached the UTF-8 switch, so
        // the usage is expected in Shift_JIS, which toConsole gives with utf8Output off.
        if (c.args.size() > 1 && c.args[1] == "--bogus") {
            utf8Output = false;
            EXPECT_EQ(run.out, banner + toConsole(usage));
        } else {
            EXPECT_EQ(run.out, c.out);
        }
        EXPECT_FALSE(dir.exists("t.quelt"));
        EXPECT_FALSE(dir.exists("queltparams.txt"));
    }
}

TEST(TambrelCommandLine, ConsoleTextIsShiftJisWithoutTheSwitch)
{
    TempDir dir;
    dir.write("t.raw", "abc");
    RunResult run = runTambrel(dir, {"t.raw"}, "0\n0\n");
    EXPECT_EQ(run.status, 0);
    utf8Output = false;
    EXPECT_EQ(run.out, "=== Tambrel2 ===\n"
                           + toConsole("'t.raw'の変換を開始します。\n" + autoStartPrompt() + menuText(0, 3) + doneText()));
    // The banner with its line end takes 17 bytes and the quoted name 7, so this picks out the
    // file name, which stays plain ASCII in the console's encoding.
    EXPECT_EQ(run.out.substr(17, 7), "'t.raw'");
}

TEST(TambrelCommandLine, StoredAnswersSurviveAMistypedCommand)
{
    // The first three are refused by their options, the last because its input is also its output.
    // Each has to be noticed before -s opens the settings file for writing, which would empty it.
    const std::vector<std::string> mistakes[] = {
        {"-s", "a.raw", "b.raw"},
        {"-s", "-r", "a.raw"},
        {"-s", "--bogus", "a.raw"},
        {"-s", "a.quelt"},
    };
    for (const auto& args : mistakes) {
        SCOPED_TRACE(args.back());
        TempDir dir;
        dir.write("queltparams.txt", "0\n2\n0\n");
        // For the first three command lines this is an earlier container at the output's place,
        // for the last one it is the input itself.
        dir.write("a.quelt", "precious");
        runTambrel(dir, args, "");
        EXPECT_EQ(dir.read("queltparams.txt"), "0\n2\n0\n");
        EXPECT_EQ(dir.read("a.quelt"), "precious");
    }
}

TEST(TambrelFileNames, ContainerIsWrittenNextToTheInput)
{
    struct Case {
        std::string input;
        std::string output;
    };
    // The ending is cut at the last dot of the last path component, unless that dot begins the
    // name: a.b.c loses only .c, the dot in dir.x does not count, and .tape is kept whole.
    const Case cases[] = {
        {"tape.raw", "tape.quelt"},
        {"a.b.c", "a.b.quelt"},
        {"noext", "noext.quelt"},
        {"dir.x/tape", "dir.x/tape.quelt"},
        {"dir.x/tape.cas", "dir.x/tape.quelt"},
        {".tape", ".tape.quelt"},
        {"dir/.tape", "dir/.tape.quelt"},
        {"tape.", "tape.quelt"},
        {"tape.quelt.raw", "tape.quelt.quelt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        TempDir dir;
        dir.write(c.input, "abc");
        // No auto-start, then a raw block; the empty line as its size takes all that is left of
        // the tape, here the three bytes of abc.
        RunResult run = runTambrel(dir, {"-u", c.input}, "0\n1\n\n");
        EXPECT_EQ(run.status, 0);
        Container container = readContainer(dir.read(c.output));
        ASSERT_TRUE(container.wellFormed);
        EXPECT_EQ(container.data, "abc");
        EXPECT_EQ(dir.read(c.input), "abc");
    }
}

TEST(TambrelFileNames, InputThatWouldBeOverwrittenIsRefused)
{
    struct Case {
        const char* what;
        std::string input;
        std::string link;
        std::vector<std::string> options;
        std::string message;
    };
    // The linked cases show that files are compared by what they are and not by their names:
    // tape.raw and tape.quelt differ as text but lead to the same file.
    const Case cases[] = {
        {"own output", "tape.quelt", "", {}, "Tambrel2: 入力ファイルと出力ファイルが同じです 'tape.quelt'\n"},
        {"own output in a folder", "dir/x.quelt", "", {}, "Tambrel2: 入力ファイルと出力ファイルが同じです 'dir/x.quelt'\n"},
        {"output name links to the input", "tape.raw", "tape.quelt", {},
         "Tambrel2: 入力ファイルと出力ファイルが同じです 'tape.raw'\n"},
        {"settings file is the input", "queltparams.txt", "", {"-s"},
         "Tambrel2: 入力ファイルと設定ファイルが同じです 'queltparams.txt'\n"},
        {"settings file links to the input", "tape.raw", "queltparams.txt", {"-s"},
         "Tambrel2: 入力ファイルと設定ファイルが同じです 'tape.raw'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Bytes tape = basicTape("P", "");
        dir.write(c.input, tape);
        // The link's target is a relative name, which the system resolves from the link's own
        // folder, so the input must lie beside the link.
        if (!c.link.empty())
            std::filesystem::create_symlink(c.input, dir.path(c.link));
        std::vector<std::string> args = c.options;
        args.push_back("-u");
        args.push_back(c.input);
        RunResult run = runTambrel(dir, args, "0\n2\n0\n");
        EXPECT_EQ(run.status, 1);
        // Only the banner: the refusal comes before the conversion is announced and before the
        // first question.
        EXPECT_EQ(run.out, "=== Tambrel2 ===\n");
        EXPECT_EQ(run.err, c.message);
        // Opening the output or the settings file for writing would already have emptied the
        // input, so the check has to come before either is opened.
        EXPECT_EQ(dir.read(c.input), tape);
    }
}

TEST(TambrelFileNames, OutputThatIsTheSettingsFileIsRefused)
{
    struct Case {
        const char* what;
        std::string option;
        std::string link;
        std::string linkTarget;
        bool settingsThere;
    };
    // In the third case the link points to a file that does not exist, so the two names must be
    // found to be the same without either of them opening.
    const Case cases[] = {
        {"replay into the settings file", "-r", "tape.quelt", "queltparams.txt", true},
        {"store into the settings file", "-s", "tape.quelt", "queltparams.txt", true},
        {"store into a settings file not yet there", "-s", "tape.quelt", "queltparams.txt", false},
        {"settings file links to the output", "-r", "queltparams.txt", "tape.quelt", true},
    };
    const Bytes answers = "0\n2\n0\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Bytes tape = basicTape("P", basicLine(1, "\x80"));
        dir.write("tape.raw", tape);
        if (c.settingsThere)
            dir.write(c.linkTarget, answers);
        std::filesystem::create_symlink(c.linkTarget, dir.path(c.link));
        RunResult run = runTambrel(dir, {"-u", c.option, "tape.raw"}, answers);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "=== Tambrel2 ===\n");
        EXPECT_EQ(run.err, "Tambrel2: 出力ファイルと設定ファイルが同じです 'tape.quelt'\n");
        // In the case without a settings file, opening the output through the dangling link would
        // have created one.
        EXPECT_EQ(dir.exists(c.linkTarget), c.settingsThere);
        if (c.settingsThere) {
            EXPECT_EQ(dir.read(c.linkTarget), answers);
        }
        // The link must still be a link, neither removed nor replaced by a regular file.
        EXPECT_TRUE(std::filesystem::is_symlink(dir.path(c.link)));
    }

    // Without the settings options that file is an output like any other.
    TempDir dir;
    dir.write("tape.raw", "abc");
    dir.write("queltparams.txt", answers);
    std::filesystem::create_symlink("queltparams.txt", dir.path("tape.quelt"));
    RunResult run = runTambrel(dir, {"-u", "tape.raw"}, "0\n1\n\n");
    EXPECT_EQ(run.status, 0);
    // The container went through the link into the settings file, whose old answers it replaced.
    EXPECT_EQ(readContainer(dir.read("queltparams.txt")).data, "abc");
}

TEST(TambrelFileNames, UnreadableInputIsReportedAfterTheAutoStartQuestions)
{
    struct Case {
        const char* what;
        bool directory;
    };
    const Case cases[] = {
        {"missing input", false},
        // A directory opens for reading here but holds no tape.
        {"input is a directory", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (c.directory)
            std::filesystem::create_directory(dir.path("none.raw"));
        RunResult run = runTambrel(dir, {"-u", "none.raw"}, "0\n0\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, bannerAndStart("none.raw") + autoStartPrompt());
        // Both cases give the same message, although the directory fails only once it is read.
        EXPECT_EQ(run.err, "Tambrel2: 入力ファイルが開けません 'none.raw'\n");
        EXPECT_FALSE(dir.exists("none.quelt"));
    }
}

// A tape or answers that fail to read are no end of the tape or of the answers: the run
// fails, and neither the container nor the stored answers change.
TEST(TambrelFileNames, InputThatFailsToReadChangesNoFile)
{
    struct Case {
        const char* what;
        std::vector<std::string> options;
        bool tapeFails;
        std::string answersBeforeTheFailure;  // read from a failing input unless the tape fails
        std::string err;
        std::string shown;  // the last question asked
        std::string endOfOut;
    };
    // Answers that fail are told on standard output and leave standard error empty; a tape that
    // fails is told on standard error, so standard output then ends with the last question.
    const std::string answersFailed = "回答の入力が途中で終わりました。\n";
    const std::string tapeFailed = "Tambrel2: 入力ファイルが開けません 'tape.raw'\n";
    const Case cases[] = {
        {"tape", {}, true, "0\n2\n0\n", tapeFailed, autoStartPrompt(), autoStartPrompt()},
        {"tape, answers stored", {"-s"}, true, "0\n2\n0\n", tapeFailed, autoStartPrompt(), autoStartPrompt()},
        {"answers at the first question", {"-s"}, false, "", "", autoStartPrompt(), answersFailed},
        // The menu again after the program, with four bytes left; the blocks are listed before the end.
        {"answers in the menu", {}, false, "0\n2\n", "", menuText(31, 35), answersFailed},
        {"answers in the menu, stored", {"-s"}, false, "0\n2\n", "", menuText(31, 35), answersFailed},
        {"answers at a raw size", {"-s"}, false, "0\n1\n", "", rawSizePrompt(), answersFailed},
        {"replayed answers", {"-r"}, false, "", "", autoStartPrompt(), answersFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("tape.quelt", "earlier container");
        // Replayed answers come from the settings file, so there that file has to fail and not
        // standard input. /proc/self/mem can be opened, but a read at offset 0 fails because
        // nothing is mapped at that address.
        const bool replay = c.options == std::vector<std::string> {"-r"};
        if (replay)
            std::filesystem::create_symlink("/proc/self/mem", dir.path("queltparams.txt"));
        else
            dir.write("queltparams.txt", "earlier answers");
        // The tape without xy has 33 bytes, of which the program block takes 31; the two left over
        // and xy make the four bytes still open at menu position 31 of 35.
        if (c.tapeFails)
            std::filesystem::create_symlink("/proc/self/mem", dir.path("tape.raw"));
        else
            dir.write("tape.raw", basicTape("P", basicLine(1, "\x80")) + "xy");
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"-u", "tape.raw"});
        FailingInput answers(c.answersBeforeTheFailure);
        // When the tape is to fail, the answers must be readable to their end, or the run could
        // stop for the wrong reason.
        RunResult run = c.tapeFails ? runTambrel(dir, args, c.answersBeforeTheFailure)
                                    : runProgramReading(answers.descriptor(), TAMBREL_PATH, args, dir.root());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.err);
        EXPECT_NE(run.out.find(c.shown), std::string::npos);
        // The subtraction in the next check is unsigned and would wrap round if the output were
        // shorter than the expected end.
        ASSERT_GE(run.out.size(), c.endOfOut.size());
        EXPECT_EQ(run.out.substr(run.out.size() - c.endOfOut.size()), c.endOfOut);
        EXPECT_EQ(dir.read("tape.quelt"), "earlier container");
        // In the replay case this name is the link to the process's memory, which has no earlier
        // text to compare.
        if (!replay) {
            EXPECT_EQ(dir.read("queltparams.txt"), "earlier answers");
        }
    }
}

TEST(TambrelFileNames, UnopenableAndUnwritableOutput)
{
    struct Case {
        const char* what;
        std::string target;
        std::string message;
    };
    const Case cases[] = {
        {"output is a directory", "", "Tambrel2: 出力ファイルが開けません 't.quelt'\n"},
        {"output device is full", "/dev/full", "Tambrel2: 出力ファイルに書き込めません 't.quelt'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("t.raw", "abc");
        // A directory at the output's name cannot be opened for writing, while /dev/full opens and
        // then refuses the data, so the two cases fail at different steps.
        if (c.target.empty())
            std::filesystem::create_directory(dir.path("t.quelt"));
        else
            std::filesystem::create_symlink(c.target, dir.path("t.quelt"));
        RunResult run = runTambrel(dir, {"-u", "t.raw"}, "0\n1\n\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.message);
        // A run whose container was not written must not announce that it is done.
        EXPECT_EQ(run.out.find(doneText()), std::string::npos);
    }
}

TEST(TambrelSettings, StoreThenRestoreReplaysTheSameRun)
{
    TempDir dir;
    Bytes tape = basicTape("PROG", basicLine(10, "\x91")) + "raw-tail";
    dir.write("t.raw", tape);
    // A refused digit, auto-start with a command, BASIC, a refused raw size, raw of 3, QUIT.
    Bytes answers = "7\n1\n5\n2\nRUN\\nLIST\n2\n1\nx\n3\n0\n";
    // Answers after QUIT are not consumed and not stored.
    RunResult stored = runTambrel(dir, {"-u", "-s", "t.raw"}, answers + "2\n1\n");
    EXPECT_EQ(stored.status, 0);
    // Refused answers are stored too, since the replay meets the same questions and needs them in
    // the same places.
    EXPECT_EQ(dir.read("queltparams.txt"), answers);
    Bytes container = dir.read("t.quelt");
    ASSERT_TRUE(readContainer(container).wellFormed);
    // The BASIC recording gives two blocks and the raw piece the third.
    ASSERT_EQ(readContainer(container).blocks.size(), 3u);
    // Removed so that the container compared below can only come from the replay.
    std::filesystem::remove(dir.path("t.quelt"));

    RunResult replayed = runTambrel(dir, {"-u", "-r", "t.raw"}, "");
    EXPECT_EQ(replayed.status, 0);
    EXPECT_EQ(dir.read("t.quelt"), container);
    EXPECT_EQ(dir.read("queltparams.txt"), answers);

    // The replay shows each answer after its question.
    std::string prompt = autoStartPrompt();
    std::string mode = "BASICモードを選んでください (1-6)>";
    // The length counts the two prompts, 4 bytes for the answers 7 and 1 with their line ends, the
    // mode question, and 2 bytes for the answer 5.
    EXPECT_EQ(replayed.out.substr(0, bannerAndStart("t.raw").size() + 2 * prompt.size() + 4 + mode.size() + 2),
              bannerAndStart("t.raw") + prompt + "7\n" + prompt + "1\n" + mode + "5\n");
    // The command is shown as it was typed, with the backslash and the n as two characters.
    EXPECT_NE(replayed.out.find("> RUN\\nLIST\n"), std::string::npos);
    EXPECT_NE(replayed.out.find(rawSizePrompt() + "x\n入力が正しくありません。\n> 3\n"), std::string::npos);
    long size = static_cast<long>(tape.size());
    // The program leaves two bytes of its own recording and the eight of raw-tail, so the menu
    // stands at size - 10; the raw block of 3 bytes then moves it to size - 7.
    EXPECT_NE(replayed.out.find(menuText(size - 10, size) + "1\n"), std::string::npos);
    EXPECT_NE(replayed.out.find(menuText(size - 7, size) + "0\n<< Block No.0 >>"), std::string::npos);
    // Apart from the echoes the transcripts agree.
    EXPECT_EQ(stored.out.size() + answers.size(), replayed.out.size());
}

// Answers that --store could not keep fail the run, though the container is written.
TEST(TambrelSettings, AnswersThatCannotBeStoredFailTheRun)
{
    TempDir dir;
    dir.write("t.raw", basicTape("P", basicLine(1, "\x80")));
    // /dev/full can be opened, so the failure shows only when the answers are written.
    std::filesystem::create_symlink("/dev/full", dir.path("queltparams.txt"));
    RunResult run = runTambrel(dir, {"-u", "-s", "t.raw"}, "0\n2\n0\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Tambrel2: 設定ファイルに書き込めません 'queltparams.txt'\n");
    EXPECT_EQ(run.out.find(doneText()), std::string::npos);
    // Both blocks of the recording are there: the container was finished although the run counts
    // as failed.
    EXPECT_EQ(readContainer(dir.read("t.quelt")).blocks.size(), 2u);
}

TEST(TambrelSettings, ThreeAnswersOfTheSixCharacterTranscript)
{
    TempDir dir;
    dir.write("t.raw", basicTape("P", basicLine(1, "\x80")));
    RunResult stored = runTambrel(dir, {"-u", "--store", "t.raw"}, "0\n2\n0\n");
    EXPECT_EQ(stored.status, 0);
    EXPECT_EQ(dir.read("queltparams.txt"), "0\n2\n0\n");
    Bytes container = dir.read("t.quelt");
    // Standard input holds other answers on purpose; if the replay read them, it would not give
    // the same container.
    RunResult replayed = runTambrel(dir, {"-u", "--restore", "t.raw"}, "9\n9\n");
    EXPECT_EQ(replayed.status, 0);
    EXPECT_EQ(dir.read("t.quelt"), container);
}

TEST(TambrelSettings, LongAnswersAreReadAndStoredWhole)
{
    TempDir dir;
    dir.write("t.raw", repeat('x', 500));
    // The escape becomes one 0x0D byte and another closes the command, so the 1002 typed
    // characters are stored as 700 + 1 + 300 + 1 = 1002 bytes.
    Bytes command = repeat('A', 700) + "\\n" + repeat('B', 300);
    // The digits come after 150 blanks, so a reader that stopped early would miss the number or
    // take the rest of the line for the next answer.
    Bytes rawSize = repeat(' ', 150) + "123";
    Bytes answers = "1\n1\n1\n" + command + "\n1\n" + rawSize + "\n0\n";
    RunResult stored = runTambrel(dir, {"-u", "-s", "t.raw"}, answers);
    EXPECT_EQ(stored.status, 0);
    EXPECT_EQ(dir.read("queltparams.txt"), answers);
    Container c = readContainer(dir.read("t.quelt"));
    ASSERT_TRUE(c.wellFormed);
    EXPECT_EQ(c.command, repeat('A', 700) + "\x0D" + repeat('B', 300) + "\x0D");
    ASSERT_EQ(c.blocks.size(), 1u);
    EXPECT_EQ(c.blocks[0].size, 123u);

    Bytes container = dir.read("t.quelt");
    RunResult replayed = runTambrel(dir, {"-u", "-r", "t.raw"}, "");
    EXPECT_EQ(replayed.status, 0);
    EXPECT_EQ(dir.read("t.quelt"), container);
}

TEST(TambrelAnswersRunOut, DuringTheAutoStartQuestionsTheRunStops)
{
    // The first four end at the auto-start question, the mode, the pages and the command in turn;
    // in the last, each 9 is refused until nothing is left.
    const Bytes answers[] = {"", "1\n", "1\n3\n", "1\n3\n2\n", "9\n9\n9\n"};
    for (const Bytes& given : answers) {
        SCOPED_TRACE(given);
        TempDir dir;
        dir.write("t.raw", "abc");
        RunResult run = runTambrel(dir, {"-u", "t.raw"}, given);
        EXPECT_EQ(run.status, 1);
        // The message has 16 characters of three bytes each in UTF-8 and a line end: 16 * 3 + 1 =
        // 49.
        EXPECT_EQ(run.out.substr(run.out.size() - 49), "回答の入力が途中で終わりました。\n");
        EXPECT_FALSE(dir.exists("t.quelt"));
    }
}

TEST(TambrelAnswersRunOut, InTheBlockMenuTheContainerIsCompleted)
{
    struct Case {
        const char* what;
        Bytes answers;
        std::size_t blocks;
    };
    // The ten digits after the recording leave something for a raw block, so the menu is still
    // asking when the answers end.
    Bytes tape = basicTape("P", basicLine(1, "\x80")) + "0123456789";
    // Refused choices and sizes add no block, so the count stays at the two of the recording; the
    // final 4 counts even without a line end and gives a third.
    const Case cases[] = {
        {"at the first menu", "0\n", 0},
        {"after a recording", "0\n2\n", 2},
        {"after unknown choices", "0\n2\n7\n8\n", 2},
        {"at the raw size", "0\n2\n1\n", 2},
        {"after refused raw sizes", "0\n2\n1\n0\n-1\n", 2},
        {"a last answer without a line end", "0\n2\n1\n4", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("t.raw", tape);
        RunResult run = runTambrel(dir, {"-u", "t.raw"}, c.answers);
        // Unlike an end during the auto-start questions, an end here is taken as leaving the menu,
        // and the run succeeds.
        EXPECT_EQ(run.status, 0);
        Container container = readContainer(dir.read("t.quelt"));
        ASSERT_TRUE(container.wellFormed);
        EXPECT_EQ(container.blocks.size(), c.blocks);
        EXPECT_EQ(run.out.substr(run.out.size() - doneText().size()), doneText());
    }
}

TEST(TambrelRestore, ShortSettingsFileStopsOrCompletes)
{
    TempDir dir;
    dir.write("t.raw", basicTape("P", basicLine(1, "\x80")) + "tail");
    // The stored answers end at the menu after the recording, where the container is completed
    // with what it has.
    dir.write("queltparams.txt", "0\n2\n");
    RunResult run = runTambrel(dir, {"-u", "-r", "t.raw"}, "0\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readContainer(dir.read("t.quelt")).blocks.size(), 2u);

    dir.write("queltparams.txt", "1\n");
    // Standard input offers the answers that the settings file lacks, so status 1 shows that a
    // replay does not go on with them but stops at the mode question.
    run = runTambrel(dir, {"-u", "-r", "t.raw"}, "5\n1\n\n0\n");
    EXPECT_EQ(run.status, 1);
}

} // namespace
