#include "tapeconv/conversion.h"

#include "tapeconv/block_extraction.h"

#include <cinttypes>

namespace {

// A single-digit answer, asked again until it lies in [low, high].
std::optional<std::uint8_t> askDigit(Dialogue& dialogue, const char* prompt, int low, int high)
{
    for (;;) {
        say(dialogue, "%s", prompt);
        std::optional<int> c = readSingleAnswer(dialogue);
        if (!c)
            return std::nullopt;
        // A character below '0' wraps to a large value and is refused by the range test: '/' gives
        // -1, stored as 255.
        std::uint8_t value = static_cast<std::uint8_t>(*c - '0');
        if (value >= low && value <= high)
            return value;
    }
}

// Turns \n into the machine's Enter (0x0D) and \r into the wait for the end of
// a LOAD (0x0A). Returns the offending text after a backslash when it is neither.
std::optional<std::string> expandEscapes(std::string& command)
{
    // Built apart from command, so that a bad escape returns with command unchanged.
    std::string expanded;
    for (std::size_t i = 0; i < command.size(); ++i) {
        if (command[i] != '\\') {
            expanded += command[i];
            continue;
        }
        // A backslash at the very end has no next character; it is reported as an empty text,
        // which still counts as an error because the optional is set.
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

// Indexed by the menu digit, so the order must match the cases of extractKind.
const char* const kindNames[] = {"= QUIT =", "ベタ", "BASIC", "I/Oモニタ", "インテルHEX(MON)"};

// BASIC and monitor recordings yield a header block and a data block, the other kinds a single
// one.
std::size_t blocksOfKind(int kind)
{
    return (kind == 2 || kind == 3) ? 2 : 1;
}

// The default case stands for 4: runMenuChoice lets only 1 to 4 through.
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
    // Tested before extracting, since an extraction adds all its blocks at once. With 254 blocks a
    // raw block still fits, while a BASIC recording would make 256 and ends the menu; the blocks
    // taken so far are kept.
    if (run.tapeInfo.blockTable.size() + blocksOfKind(choice) > maxBlocks) {
        say(run.dialogue, "ブロック数が上限の%dを超えるため、変換を終了します。\n", static_cast<int>(maxBlocks));
        return MenuStep::quit;
    }
    switch (extractKind(run, choice)) {
    case Extraction::taken:
        return MenuStep::goOn;
    case Extraction::notFound:
        say(run.dialogue, "%sの記録が見つかりません。\n", kindNames[choice]);
        return MenuStep::goOn;
    case Extraction::answersEnded:
        break;
    }
    return MenuStep::quit;
}

// An unknown choice or a recording not found shows the menu again, at the
// start of the tape as anywhere else.
void runMenuLoop(ConversionRun& run)
{
    // The test comes last, so even an empty tape shows the menu once and uses up one answer.
    do {
        printMenu(run.dialogue, static_cast<std::int64_t>(run.position), static_cast<std::int64_t>(run.tape.size()));
        std::optional<int> c = readSingleAnswer(run.dialogue);
        if (!c || runMenuChoice(run, *c - '0') == MenuStep::quit)
            break;
    } while (run.position < run.tape.size());
}

} // namespace

ConversionFailure answersEnded(const Dialogue& dialogue)
{
    return {consoleText(dialogue, "回答の入力が途中で終わりました。\n")};
}

std::optional<ConversionFailure> askAutoStart(TapeInfo& tapeInfo, Dialogue& dialogue)
{
    std::optional<std::uint8_t> autoStart =
        askDigit(dialogue, "オートスタートを有効にしますか？ (0:No 1:Yes)>", 0, 1);
    if (!autoStart)
        return answersEnded(dialogue);
    tapeInfo.autoStart = *autoStart;
    if (tapeInfo.autoStart == 0)
        return std::nullopt;

    std::optional<std::uint8_t> mode = askDigit(dialogue, "BASICモードを選んでください (1-6)>", 1, 6);
    std::optional<std::uint8_t> pages;
    if (mode)
        pages = askDigit(dialogue, "ページ数を選んでください (1-4)>", 1, 4);
    if (!pages)
        return answersEnded(dialogue);
    tapeInfo.basicMode = *mode;
    tapeInfo.pages = *pages;

    say(dialogue, "オートスタートコマンドを入力してください（改行は'\\n' LOAD終了待ちは'\\r' 末尾には不要）\n");
    say(dialogue, "'CLOAD\\rRUN' の場合は何も入力せずにEnter\n> ");
    std::optional<std::string> answer = readLine(dialogue);
    if (!answer)
        return answersEnded(dialogue);
    std::string command = answer->empty() ? std::string("CLOAD\\rRUN") : *answer;
    if (std::optional<std::string> bad = expandEscapes(command))
        return ConversionFailure{consoleText(dialogue, "!! '%s' 不正な制御文字です。", bad->c_str())};
    // The length field is 16 bits and counts the final Enter as well.
    if (command.size() >= 0xFFFF)
        return ConversionFailure{consoleText(dialogue, "オートスタートコマンドが長すぎます。\n")};
    tapeInfo.command = command;
    tapeInfo.commandLength = static_cast<std::uint16_t>(command.size() + 1);
    return std::nullopt;
}

void printMenu(Dialogue& dialogue, std::int64_t position, std::int64_t tapeSize)
{
    // A 64-bit form: a 32-bit int would print positions past 2 GB wrongly.
    say(dialogue, "\n処理済 %" PRId64 " (/%" PRId64 ")\n\n", position, tapeSize);
    say(dialogue, "<< テープの種類を選んでください >>\n");
    for (int i = 0; i < 5; ++i)
        say(dialogue, "%d. %s\n", i, kindNames[i]);
}

std::string convertTape(std::string_view tape, TapeInfo& tapeInfo, Dialogue& dialogue)
{
    ConversionRun run;
    run.tapeInfo = std::move(tapeInfo);
    run.dialogue = std::move(dialogue);
    run.tape = tape;
    runMenuLoop(run);
    writeTrailer(run.tapeInfo, run.container, run.dialogue);
    tapeInfo = std::move(run.tapeInfo);
    // With a byte the menu may have read ahead.
    dialogue = std::move(run.dialogue);
    return std::move(run.container);
}

ConversionResult convertTapeBytes(std::string_view tape, std::string_view answers, const ConversionSettings& settings)
{
    MemoryDialogue memory;
    memory.answers = answers;
    Dialogue dialogue = memoryDialogue(memory, settings.echoAnswers, settings.utf8);
    ConversionResult result;
    TapeInfo tapeInfo;
    result.failure = askAutoStart(tapeInfo, dialogue);
    if (!result.failure)
        result.container = convertTape(tape, tapeInfo, dialogue);
    // Taken out only after the last use of the dialogue, and also after a failure, so the caller
    // still gets the text shown and the answers recorded up to that point.
    result.transcript = std::move(memory.transcript);
    result.storedAnswers = std::move(memory.recorded);
    return result;
}
