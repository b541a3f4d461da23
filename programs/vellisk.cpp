// Vellisk: checks a BASIC program for the cassette-tape machine line by line, reports on
// standard output, and can write the program as a tape image.
#include "checker/range_options.h"
#include "checker/report.h"
#include "checker/source_checker.h"
#include "console/babel.h"
#include "console/console.h"
#include "files/file_identity.h"
#include "files/input_file.h"
#include "files/standard_output.h"
#include "programs/out_of_memory.h"
#include "programs/tape_files.h"
#include "run_state/parser_status.h"

#include <boost/program_options.hpp>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace po = boost::program_options;

namespace {

using Strings = std::vector<std::string>;

struct CommandLine {
    po::options_description visible{"オプション", 200, 40};
    po::options_description hidden{"不可視オプション", 80, 40};
    po::variables_map map;
    bool rejected = false;
};

void describeOptions(CommandLine& line)
{
    line.visible.add_options()
        ("help,h", "ヘルプを表示")
        ("version,v", "バージョンを表示")
        ("utf8,u", "出力をUTF-8でエンコード")
        ("list-variables,l", "変数一覧を出力")
        ("play,p", po::value<Strings>(), "PLAY文としてパースする行")
        ("talk,t", po::value<Strings>(), "TALK文としてパースする行")
        ("hex,x", po::value<Strings>(), "16進数としてパースする行")
        ("digit,d", po::value<Strings>(), "10進数の整数(符号付き)としてパースする行")
        ("output-mode,b", po::value<int>()->default_value(5), "テープイメージ出力モード(5または6。省略時は5)")
        ("output-file,o", po::value<std::string>(), "テープイメージ出力ファイル")
        ("basic-file,f", po::value<std::string>()->default_value("plq"), "テープイメージ内のBASICリストファイル名");
    line.hidden.add_options()("input-file", po::value<Strings>(), "input file");
}

// A rejected command line is remembered, not reported: what was stored before stays.
void parseCommandLine(CommandLine& line, int argc, char** argv)
{
    po::options_description all;
    all.add(line.visible).add(line.hidden);
    po::positional_options_description positional;
    positional.add("input-file", -1);
    try {
        po::store(po::command_line_parser(argc, argv).options(all).positional(positional).run(), line.map);
        po::notify(line.map);
    } catch (const std::bad_alloc&) {
        throw;  // no mistyped option
    } catch (const std::exception&) {
        line.rejected = true;
    }
}

void printLine(const std::string& utf8Text) { std::cout << toConsole(utf8Text) << std::endl; }

void printVersion()
{
    std::cout << "Vellisk ver." << "1.8.0" << std::endl;
    std::cout << "A line-by-line checker for cassette-tape BASIC programs." << std::endl;
    std::cout << "Written by the Vellisk developers." << std::endl;
}

void printUsage(const CommandLine& line)
{
    printLine("Usage: Vellisk ファイル名 [オプション]");
    std::ostringstream help;
    help << line.visible;
    std::cout << toConsole(help.str()) << std::flush;
    printLine("p,t,x,dオプションの行番号指定例: -p 100,200-300");
    printLine("b,o,fオプションの書式: -b 5 -o 出力ファイル名 -f BASICリストファイル名");
}

struct RangeOption {
    const char* name;
    RangeType type;
    const char* malformedText;
};

const RangeOption rangeOptions[] = {
    {"play", RangeType::Play, "pオプションの書式が間違っています。"},
    {"talk", RangeType::Talk, "tオプションの書式が間違っています。"},
    {"hex", RangeType::Hex, "xオプションの書式が間違っています。"},
    {"digit", RangeType::Digit, "dオプションの書式が間違っています。"},
};

// False after printing the message of the first malformed value.
bool readRanges(const po::variables_map& map, ParserStatus& status)
{
    for (const RangeOption& option : rangeOptions) {
        if (!map.count(option.name))
            continue;
        for (const std::string& value : map[option.name].as<Strings>())
            if (!parseRanges(status, consoleToWide(value), option.type)) {
                printLine(option.malformedText);
                return false;
            }
    }
    return true;
}

// The mode of -b: 5 or 6.
std::optional<BasicMode> outputModeOf(int value)
{
    if (value == 5)
        return BasicMode::mode5;
    if (value == 6)
        return BasicMode::mode6;
    return std::nullopt;
}

// The tape image of the bytes that were checked, written whether or not the check found
// errors. Returns the exit status to end with, or 0 to go on.
int writeTapeImage(const po::variables_map& map, const std::string& inputPath, const std::string& bytes)
{
    const std::optional<BasicMode> mode = outputModeOf(map["output-mode"].as<int>());
    if (!mode) {
        printLine("bオプションの書式が間違っています。");
        return -1;
    }
    const std::string outputPath = map["output-file"].as<std::string>();
    std::cout << toConsole("テープイメージ出力: ") << outputPath << std::endl;
    // Writing the image over its own source would destroy the program.
    if (isSameFile(inputPath, outputPath)) {
        std::cerr << "Output file is the input file " << outputPath << std::endl;
        return 1;
    }
    // The conversion has printed its message.
    if (convertText(*mode, bytes, outputPath, map["basic-file"].as<std::string>()) != 0)
        return 1;
    printLine("Ok");
    return 0;
}

int checkFile(const po::variables_map& map, ParserStatus& status)
{
    const Strings& inputs = map["input-file"].as<Strings>();
    if (inputs.size() != 1) {
        printLine("ファイル名は１つのみ指定可能です。");
        return -1;
    }
    const std::string& path = inputs.front();
    bool success = true;
    std::cout << toConsole("解析中: ") << path << std::endl;
    // A file that cannot be opened, a directory and a read error are one failure here.
    const WholeInput input = readWholeFile(path);
    if (input.problem != InputProblem::none) {
        printLine("ファイルのオープンに失敗しました。");
        return -1;
    }
    const std::string& bytes = input.bytes;
    const std::wstring text = sjisToWide(bytes);

    const SourceChecker checker;
    const bool clean = checker.check(text, status);
    if (map.count("list-variables"))
        printVariableList(std::cout, status);
    printMessages(std::cout, status);
    printLine("Ok");
    if (!clean)
        success = false;

    if (map.count("output-mode") && map.count("output-file")) {
        const int stop = writeTapeImage(map, path, bytes);
        if (stop != 0)
            return stop;
    }
    return success ? 0 : -1;
}

// Held in both encodings, since converting it could take the memory that ran out.
constexpr char outOfMemoryUtf8[] = "メモリが不足しています。\n";
constexpr char outOfMemorySjis[] =
    "\x83\x81\x83\x82\x83\x8A\x82\xAA\x95\x73\x91\xAB\x82\xB5\x82\xC4\x82\xA2\x82\xDC\x82\xB7\x81\x42\n";

const char* outOfMemoryMessage() { return utf8Output ? outOfMemoryUtf8 : outOfMemorySjis; }

int runVellisk(int argc, char** argv)
{
    babelInitialise();
    CommandLine line;
    describeOptions(line);
    parseCommandLine(line, argc, argv);
    const po::variables_map& map = line.map;

    if (map.count("utf8"))
        utf8Output = true;
    if (map.count("version")) {
        printVersion();
        return 0;
    }
    if (map.count("help") || !map.count("input-file") || line.rejected) {
        printUsage(line);
        // A mistyped option must not pass for a clean check.
        return line.rejected ? -1 : 0;
    }

    ParserStatus status;
    if (!readRanges(map, status))
        return -1;
    return checkFile(map, status);
}

// A report that could not be written must not pass for a clean check.
int checkAndReport(int argc, char** argv)
{
    const int status = runVellisk(argc, argv);
    return standardOutputFailed() ? 1 : status;
}

} // namespace

// 0 clean (or usage and version), -1 (255) errors or a bad command line, 1 when the tape
// image or the report cannot be written, or the memory runs out.
int main(int argc, char** argv)
{
    return runEndingWithStatusOneWhenMemoryRunsOut(checkAndReport, argc, argv, outOfMemoryMessage);
}
