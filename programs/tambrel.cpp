// Tambrel: cuts a raw tape image into blocks in a console dialogue and writes a Quelt
// container next to it; --store keeps the answers in the settings file, --restore replays them.
#include "console/console.h"
#include "files/file_identity.h"
#include "files/input_file.h"
#include "files/output_file.h"
#include "files/standard_output.h"
#include "programs/out_of_memory.h"
#include "tapeconv/conversion.h"

#include <boost/program_options.hpp>

#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace po = boost::program_options;

namespace {

struct CommandLine {
    po::options_description visible{"オプション", 200, 40};
    po::variables_map options;
    bool parsed = true;
};

void parseCommandLine(CommandLine& commandLine, int argc, char** argv)
{
    commandLine.visible.add_options()
        ("help,h", "ヘルプを表示")
        ("version,v", "バージョンを表示")
        ("utf8,u", "出力をUTF-8でエンコード")
        ("store,s", "実行時の設定を保存")
        ("restore,r", "保存された設定で実行");
    po::options_description hidden("不可視オプション", 80, 40);
    hidden.add_options()("input-file", po::value<std::vector<std::string>>(), "input file");
    po::options_description all("", 80, 40);
    all.add(commandLine.visible).add(hidden);
    po::positional_options_description positional;
    positional.add("input-file", -1);
    try {
        po::store(po::command_line_parser(argc, argv).options(all).positional(positional).run(),
                  commandLine.options);
        po::notify(commandLine.options);
    } catch (const std::bad_alloc&) {
        throw;  // no mistyped option
    } catch (...) {
        commandLine.parsed = false;
    }
}

void printVersion()
{
    std::cout << "Tambrel ver." << 2.3 << "\n"
              << "Raw tape image to Quelt container converter\n"
              << "Written by the Tambrel developers\n"
              << std::flush;
}

void printUsage(const po::options_description& visible)
{
    std::ostringstream help;
    help << visible;
    std::cout << toConsole("Usage: Tambrel ファイル名 [オプション]") << "\n"
              << toConsole(help.str()) << std::flush;
}

// The input's name with the extension of its file name replaced by ".quelt".
std::string outputNameFor(const std::string& inputName)
{
    std::size_t slash = inputName.rfind('/');
    std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // Leading dots belong to the name, as in ".tape".
    std::size_t stemStart = inputName.find_first_not_of('.', nameStart);
    std::size_t dot = inputName.rfind('.');
    if (stemStart == std::string::npos || dot == std::string::npos || dot < stemStart)
        return inputName + ".quelt";
    return inputName.substr(0, dot) + ".quelt";
}

// The answers that --store keeps. They reach the settings file as the run ends, so that a
// run whose input cannot be read leaves the answers stored before as they were.
struct AnswerStore {
    std::optional<OutputFile> file;  // none without --store
    std::string answers;
};

// The dialogue on the console: answers typed or replayed, text on standard output.
Dialogue consoleDialogue(std::FILE* answers, AnswerStore& store, bool replay)
{
    Dialogue dialogue;
    dialogue.readChar = [answers] { return std::fgetc(answers); };
    dialogue.show = [](const std::string& text) { std::cout << text << std::flush; };
    if (store.file)
        dialogue.record = [&store](const std::string& text) { store.answers += text; };
    dialogue.echoAnswers = replay;
    dialogue.utf8 = utf8Output;
    return dialogue;
}

struct Tape {
    std::optional<std::string> bytes;  // nothing when the tape cannot be had
    bool readFailed = false;           // it opened, but a read failed
};

Tape readTape(const std::string& name)
{
    WholeInput input = readWholeFile(name);
    switch (input.problem) {
    case InputProblem::none:
        return {std::move(input.bytes), false};
    case InputProblem::readError:
        return {std::nullopt, true};
    case InputProblem::cannotOpen:
    case InputProblem::directory:
        break;
    }
    return {};
}

// False when the answers could not be written.
bool keepAnswers(AnswerStore& store)
{
    return !store.file || commitOutput(*store.file, store.answers);
}

// A run that stops early keeps the answers given so far, as a replay expects them.
int failKeepingAnswers(AnswerStore& store)
{
    keepAnswers(store);
    return 1;
}

// An input that fails to read changes no file: neither the container nor the stored answers.
int convert(Dialogue& dialogue, std::FILE* answers, const std::string& inputName, const std::string& outName,
            AnswerStore& store)
{
    TapeInfo tapeInfo;
    if (std::optional<ConversionFailure> failure = askAutoStart(tapeInfo, dialogue)) {
        dialogue.show(failure->message);
        return std::ferror(answers) ? 1 : failKeepingAnswers(store);
    }

    Tape tape = readTape(inputName);
    if (!tape.bytes) {
        fileFprintf(stderr, "Tambrel2: 入力ファイルが開けません '%s'\n", inputName.c_str());
        return tape.readFailed ? 1 : failKeepingAnswers(store);
    }
    std::optional<OutputFile> output = prepareOutput(outName);
    if (!output) {
        fileFprintf(stderr, "Tambrel2: 出力ファイルが開けません '%s'\n", outName.c_str());
        return failKeepingAnswers(store);
    }

    std::string container = convertTape(*tape.bytes, tapeInfo, dialogue);
    // The menu ends where the answers run out; answers that failed to read are no end.
    if (std::ferror(answers)) {
        dialogue.show(answersEnded(dialogue).message);
        return 1;
    }
    // A dialogue that could not be shown is a failed run: the earlier container stays.
    if (standardOutputFailed())
        return failKeepingAnswers(store);
    if (!commitOutput(*output, container)) {
        fileFprintf(stderr, "Tambrel2: 出力ファイルに書き込めません '%s'\n", outName.c_str());
        return failKeepingAnswers(store);
    }
    if (!keepAnswers(store)) {
        fileFprintf(stderr, "Tambrel2: 設定ファイルに書き込めません '%s'\n", settingsFileName);
        return 1;
    }
    consolePrintf("ファイルの変換が完了しました。\n");
    return 0;
}

int runTambrel(int argc, char** argv)
{
    consolePrintf("=== Tambrel2 ===\n");
    CommandLine commandLine;
    parseCommandLine(commandLine, argc, argv);
    const po::variables_map& options = commandLine.options;
    if (options.count("utf8"))
        utf8Output = true;
    if (options.count("version")) {
        printVersion();
        return 0;
    }
    if (!commandLine.parsed || options.count("help") || !options.count("input-file")) {
        printUsage(commandLine.visible);
        return commandLine.parsed ? 0 : -1;
    }
    bool store = options.count("store") != 0;
    bool restore = options.count("restore") != 0;
    if (store && restore) {
        consolePrintf("--store と --restore オプションは同時に使用できません。\n");
        return -1;
    }
    // The whole command line is checked before the stored answers can be overwritten.
    const auto& inputFiles = options["input-file"].as<std::vector<std::string>>();
    if (inputFiles.size() > 1) {
        consolePrintf("ファイル名は１つのみ指定可能です。");
        return -1;
    }
    const std::string& inputName = inputFiles.front();
    const std::string outName = outputNameFor(inputName);
    if (isSameFile(outName, inputName)) {
        fileFprintf(stderr, "Tambrel2: 入力ファイルと出力ファイルが同じです '%s'\n", inputName.c_str());
        return 1;
    }
    if (store && isSameFile(settingsFileName, inputName)) {
        fileFprintf(stderr, "Tambrel2: 入力ファイルと設定ファイルが同じです '%s'\n", inputName.c_str());
        return 1;
    }
    // The container would replace the stored answers, or be mixed with them.
    if ((store || restore) && namesOneFile(outName, settingsFileName)) {
        fileFprintf(stderr, "Tambrel2: 出力ファイルと設定ファイルが同じです '%s'\n", outName.c_str());
        return 1;
    }

    AnswerStore answerStore;
    FileHandle restoreFile(nullptr, &std::fclose);
    if (store) {
        answerStore.file = prepareOutput(settingsFileName);
        if (!answerStore.file) {
            consolePrintf("%s が作成できません。\n", settingsFileName);
            return -1;
        }
    }
    if (restore) {
        restoreFile = openFile(settingsFileName, "r");
        if (!restoreFile) {
            consolePrintf("%s が見つかりません。\n", settingsFileName);
            return -1;
        }
    }
    consolePrintf("'%s'の変換を開始します。\n", inputName.c_str());

    std::FILE* answers = restoreFile ? restoreFile.get() : stdin;
    Dialogue dialogue = consoleDialogue(answers, answerStore, restore);
    try {
        return convert(dialogue, answers, inputName, outName, answerStore);
    } catch (const std::bad_alloc&) {
        return failKeepingAnswers(answerStore);
    }
}

int runAndCheckOutput(int argc, char** argv)
{
    int status = 1;
    try {
        status = runTambrel(argc, argv);
    } catch (const std::bad_alloc&) {
        status = 1;
    }
    // Text that never reached standard output makes a successful run a failure.
    if (standardOutputFailed()) {
        fileFprintf(stderr, "Tambrel2: 標準出力に書き込めません\n");
        if (status == 0)
            status = 1;
    }
    return status;
}

// A failed allocation prints nothing.
const char* outOfMemoryMessage() { return nullptr; }

} // namespace

// 0 for a written container (and the usage and version), 1 for a failed run, -1 (255) for a
// refused command line.
int main(int argc, char** argv)
{
    return runEndingWithStatusOneWhenMemoryRunsOut(runAndCheckOutput, argc, argv, outOfMemoryMessage);
}
