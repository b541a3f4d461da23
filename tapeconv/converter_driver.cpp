#include "tapeconv/converter_driver.h"

#include "console/console.h"
#include "tapeconv/block_extraction.h"

#include <boost/program_options.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace po = boost::program_options;

namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FileHandle openFile(const std::string& name, const char* mode)
{
    return FileHandle(std::fopen(name.c_str(), mode), &std::fclose);
}

// Also true for two names of one file, so that no input is opened for writing.
bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return a == b || std::filesystem::equivalent(a, b, error);
}

// A directory opens for reading but holds no tape.
bool isDirectory(std::FILE* file)
{
    struct stat status {};
    return fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode);
}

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

// A single-digit answer, asked again until it lies in [low, high].
std::optional<std::uint8_t> askDigit(Dialogue& dialogue, const char* prompt, int low, int high)
{
    for (;;) {
        consolePrintf("%s", prompt);
        std::optional<int> c = readSingleAnswer(dialogue);
        if (!c)
            return std::nullopt;
        std::uint8_t value = static_cast<std::uint8_t>(*c - '0');
        if (value >= low && value <= high)
            return value;
    }
}

// Turns \n into the machine's Enter (0x0D) and \r into the wait for the end of
// a LOAD (0x0A). Returns the offending text after a backslash when it is neither.
std::optional<std::string> expandEscapes(std::string& command)
{
    std::string expanded;
    for (std::size_t i = 0; i < command.size(); ++i) {
        if (command[i] != '\\') {
            expanded += command[i];
            continue;
        }
        char next = i + 1 < command.size() ? command[i + 1] : '\0';
        if (next == 'n')
            expanded += '\x0D';
        else if (next == 'r')
            expanded += '\x0A';
        else
            return next == '\0' ? std::string() : std::string(1, next);
        ++i;
    }
    command = expanded;
    return std::nullopt;
}

constexpr int statusAnswersEnded = 1;

void reportAnswersEnded()
{
    consolePrintf("回答の入力が途中で終わりました。\n");
}

// The auto-start questions; a non-zero result is the exit status of a run that must stop.
int askAutoStart(TapeInfo& tapeInfo, Dialogue& dialogue)
{
    std::optional<std::uint8_t> autoStart =
        askDigit(dialogue, "オートスタートを有効にしますか？ (0:No 1:Yes)>", 0, 1);
    if (!autoStart) {
        reportAnswersEnded();
        return statusAnswersEnded;
    }
    tapeInfo.autoStart = *autoStart;
    if (tapeInfo.autoStart == 0)
        return 0;

    std::optional<std::uint8_t> mode = askDigit(dialogue, "BASICモードを選んでください (1-6)>", 1, 6);
    std::optional<std::uint8_t> pages;
    if (mode)
        pages = askDigit(dialogue, "ページ数を選んでください (1-4)>", 1, 4);
    if (!pages) {
        reportAnswersEnded();
        return statusAnswersEnded;
    }
    tapeInfo.basicMode = *mode;
    tapeInfo.pages = *pages;

    consolePrintf("オートスタートコマンドを入力してください（改行は'\\n' LOAD終了待ちは'\\r' 末尾には不要）\n");
    consolePrintf("'CLOAD\\rRUN' の場合は何も入力せずにEnter\n> ");
    std::optional<std::string> answer = readLine(dialogue);
    if (!answer) {
        reportAnswersEnded();
        return statusAnswersEnded;
    }
    std::string command = answer->empty() ? std::string("CLOAD\\rRUN") : *answer;
    if (std::optional<std::string> bad = expandEscapes(command)) {
        consolePrintf("!! '%s' 不正な制御文字です。", bad->c_str());
        return 1;
    }
    // The length field is 16 bits and counts the final Enter as well.
    if (command.size() >= 0xFFFF) {
        consolePrintf("オートスタートコマンドが長すぎます。\n");
        return 1;
    }
    tapeInfo.command = command;
    tapeInfo.commandLength = static_cast<std::uint16_t>(command.size() + 1);
    return 0;
}

const char* const kindNames[] = {"= QUIT =", "ベタ", "BASIC", "I/Oモニタ", "インテルHEX(MON)"};

void printMenu(long position, long inputSize)
{
    consolePrintf("\n処理済 %d (/%d)\n\n", static_cast<int>(position), static_cast<int>(inputSize));
    consolePrintf("<< テープの種類を選んでください >>\n");
    for (int i = 0; i < 5; ++i)
        consolePrintf("%d. %s\n", i, kindNames[i]);
}

std::size_t blocksOfKind(int kind)
{
    return (kind == 2 || kind == 3) ? 2 : 1;
}

Extraction extractKind(ConversionRun& run, int kind)
{
    switch (kind) {
    case 1: return extractRawBlock(run);
    case 2: return extractBasicBlocks(run);
    case 3: return extractMonitorBlocks(run);
    default: return extractIntelHexBlock(run);
    }
}

enum class MenuStep { goOn, quit };

MenuStep runMenuChoice(ConversionRun& run, int choice)
{
    if (choice == 0)
        return MenuStep::quit;
    if (choice < 1 || choice > 4)
        return MenuStep::goOn;
    if (run.tapeInfo.blockTable.size() + blocksOfKind(choice) > maxBlocks) {
        consolePrintf("ブロック数が上限の%dを超えるため、変換を終了します。\n", static_cast<int>(maxBlocks));
        return MenuStep::quit;
    }
    switch (extractKind(run, choice)) {
    case Extraction::taken:
        return MenuStep::goOn;
    case Extraction::notFound:
        consolePrintf("%sの記録が見つかりません。\n", kindNames[choice]);
        return MenuStep::goOn;
    case Extraction::answersEnded:
        break;
    }
    return MenuStep::quit;
}

void runMenuLoop(ConversionRun& run)
{
    long position = 0;
    do {
        printMenu(position, run.inputSize);
        std::optional<int> c = readSingleAnswer(run.dialogue);
        if (!c || runMenuChoice(run, *c - '0') == MenuStep::quit)
            break;
        position = std::ftell(run.input);
    } while (position != 0 && position < run.inputSize);
}

long sizeOf(std::FILE* file)
{
    std::fseek(file, 0, SEEK_END);
    long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    return size < 0 ? 0 : size;
}

int convert(ConversionRun& run, const std::string& inputName)
{
    TapeInfo& tapeInfo = run.tapeInfo;
    tapeInfo.outName = outputNameFor(inputName);
    if (int status = askAutoStart(tapeInfo, run.dialogue))
        return status;

    FileHandle input = openFile(inputName, "rb");
    if (!input || isDirectory(input.get())) {
        fileFprintf(stderr, "Tambrel2: 入力ファイルが開けません '%s'\n", inputName.c_str());
        return 1;
    }
    run.input = input.get();
    run.inputSize = sizeOf(run.input);
    FileHandle output = openFile(tapeInfo.outName, "wb");
    if (!output) {
        fileFprintf(stderr, "Tambrel2: 出力ファイルが開けません '%s'\n", tapeInfo.outName.c_str());
        return 1;
    }
    tapeInfo.outFile = output.get();

    runMenuLoop(run);
    writeTrailer(tapeInfo);

    input.reset();
    bool written = !std::ferror(tapeInfo.outFile);
    written = std::fclose(output.release()) == 0 && written;
    tapeInfo.outFile = nullptr;
    if (!written) {
        fileFprintf(stderr, "Tambrel2: 出力ファイルに書き込めません '%s'\n", tapeInfo.outName.c_str());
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
    if (sameFile(outputNameFor(inputName), inputName)) {
        fileFprintf(stderr, "Tambrel2: 入力ファイルと出力ファイルが同じです '%s'\n", inputName.c_str());
        return 1;
    }
    if (store && sameFile(settingsFileName, inputName)) {
        fileFprintf(stderr, "Tambrel2: 入力ファイルと設定ファイルが同じです '%s'\n", inputName.c_str());
        return 1;
    }

    FileHandle storeFile(nullptr, &std::fclose);
    FileHandle restoreFile(nullptr, &std::fclose);
    if (store) {
        storeFile = openFile(settingsFileName, "w");
        if (!storeFile) {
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

    ConversionRun run;
    run.dialogue.storeFile = storeFile.get();
    if (restoreFile)
        run.dialogue.dialogueInput = restoreFile.get();
    return convert(run, inputName);
}

} // namespace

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

int tambrelMain(int argc, char** argv)
{
    try {
        return runTambrel(argc, argv);
    } catch (const std::bad_alloc&) {
        return 1;
    }
}
