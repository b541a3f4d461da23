#include "tapeconv/block_extraction.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int basicHeaderMark = 0xD3;
constexpr int monitorHeaderMark = 0x9C;
constexpr int monitorSyncMark = 0xAF;
constexpr int intelHexEndMark = 0x1A;

// The bytes left after the position; none when a skip went past the end.
std::size_t bytesLeft(const ConversionRun& run)
{
    return run.position < run.tape.size() ? run.tape.size() - run.position : 0;
}

// The next byte, or EOF at the end of the tape, where the position stays.
int nextByte(ConversionRun& run)
{
    if (bytesLeft(run) == 0)
        return EOF;
    return static_cast<unsigned char>(run.tape[run.position++]);
}

// Reads through the first byte equal to mark; false when the tape ends first.
bool skipPast(ConversionRun& run, int mark)
{
    for (int c = nextByte(run); c != EOF; c = nextByte(run)) {
        if (c == mark)
            return true;
    }
    return false;
}

// Reads on while the bytes equal mark and stops in front of the first other
// byte; false when the tape ends inside the run.
bool skipRun(ConversionRun& run, int mark)
{
    int c = nextByte(run);
    while (c == mark)
        c = nextByte(run);
    if (c == EOF)
        return false;
    --run.position;
    return true;
}

// The next count bytes; nothing when the tape ends first.
std::optional<std::string_view> takeBytes(ConversionRun& run, std::size_t count)
{
    if (bytesLeft(run) < count)
        return std::nullopt;
    std::string_view bytes = run.tape.substr(run.position, count);
    run.position += count;
    return bytes;
}

// The number of bytes up to and including the last zero byte of a row of
// runLength; nothing when the tape ends first. The position stays where it was.
std::optional<std::size_t> lengthThroughZeroRun(const ConversionRun& run, int runLength)
{
    int zeros = 0;
    for (std::size_t at = run.position; at < run.tape.size(); ++at) {
        zeros = (run.tape[at] == 0) ? zeros + 1 : 0;
        if (zeros == runLength)
            return at + 1 - run.position;
    }
    return std::nullopt;
}

// Copies up to count bytes and returns how many there were: a block never
// claims bytes beyond the end of the tape.
std::size_t copyBytes(ConversionRun& run, std::size_t count)
{
    std::size_t copied = std::min(count, bytesLeft(run));
    run.container.append(run.tape, run.position, copied);
    run.position += copied;
    return copied;
}

void writeRepeated(std::string& out, int byte, std::size_t count)
{
    out.append(count, static_cast<char>(byte));
}

// A block of the current recording whose data start at the present end of the container.
BlockInfo& recordBlock(ConversionRun& run, std::uint16_t silence, std::uint16_t leadTone)
{
    BlockInfo& block = newBlockInfo(run.tapeInfo);
    block.id = run.nextBlockId;
    block.baud = 1200;
    block.silence = silence;
    block.leadTone = leadTone;
    block.offset = static_cast<std::uint32_t>(run.container.size());
    return block;
}

Extraction notFoundFrom(ConversionRun& run, std::size_t start)
{
    run.position = start;
    return Extraction::notFound;
}

} // namespace

BlockInfo& newBlockInfo(TapeInfo& tapeInfo)
{
    tapeInfo.blockTable.emplace_back();
    return tapeInfo.blockTable.back();
}

std::optional<long> askNumber(Dialogue& dialogue, long defaultValue)
{
    for (;;) {
        std::optional<std::string> line = readLine(dialogue);
        if (!line)
            return std::nullopt;
        long value = line->empty() ? defaultValue : std::strtol(line->c_str(), nullptr, 10);
        if (value > 0)
            return value;
        say(dialogue, "入力が正しくありません。\n> ");
    }
}

Extraction extractRawBlock(ConversionRun& run)
{
    long rest = static_cast<long>(bytesLeft(run));
    if (rest <= 0)
        return Extraction::notFound;
    say(run.dialogue, "サイズを入力して下さい。（全ての場合は何も入力せずにEnter）\n> ");
    std::optional<long> wanted = askNumber(run.dialogue, rest);
    if (!wanted)
        return Extraction::answersEnded;
    BlockInfo& block = recordBlock(run, 3400, 3400);
    block.size = static_cast<std::uint32_t>(copyBytes(run, static_cast<std::size_t>(std::min(*wanted, rest))));
    ++run.nextBlockId;
    return Extraction::taken;
}

Extraction extractBasicBlocks(ConversionRun& run)
{
    std::size_t start = run.position;
    if (!skipPast(run, basicHeaderMark) || !skipRun(run, basicHeaderMark))
        return notFoundFrom(run, start);
    std::optional<std::string_view> name = takeBytes(run, 6);
    if (!name)
        return notFoundFrom(run, start);
    std::optional<std::size_t> programLength = lengthThroughZeroRun(run, 10);
    if (!programLength)
        return notFoundFrom(run, start);

    BlockInfo& header = recordBlock(run, 3400, 3400);
    std::copy(name->begin(), name->end(), header.name.begin());
    header.size = 16;
    // However long the tape's run was, the container's header has exactly ten marks.
    writeRepeated(run.container, basicHeaderMark, 10);
    run.container += *name;

    BlockInfo& program = recordBlock(run, 0, 50);
    program.size = static_cast<std::uint32_t>(copyBytes(run, *programLength));
    ++run.nextBlockId;
    return Extraction::taken;
}

Extraction extractMonitorBlocks(ConversionRun& run)
{
    std::size_t start = run.position;
    if (!skipPast(run, monitorHeaderMark) || !skipPast(run, monitorSyncMark) || !skipRun(run, monitorSyncMark))
        return notFoundFrom(run, start);
    // Two bytes, the data length, the two-character name.
    std::optional<std::string_view> fields = takeBytes(run, 6);
    if (!fields)
        return notFoundFrom(run, start);
    auto field = [&fields](std::size_t i) { return static_cast<unsigned char>((*fields)[i]); };
    std::size_t dataSize = static_cast<std::size_t>(field(2) | (field(3) << 8)) + 7;

    BlockInfo& header = recordBlock(run, 3400, 3400);
    // The name is read as a text line of two characters: a line feed ends it.
    header.name[0] = field(4);
    if (field(4) != '\n')
        header.name[1] = field(5);
    header.size = 17;
    writeRepeated(run.container, monitorHeaderMark, 6);
    writeRepeated(run.container, monitorSyncMark, 5);
    run.container += *fields;

    BlockInfo& data = recordBlock(run, 1000, 3400);
    data.size = static_cast<std::uint32_t>(copyBytes(run, dataSize));
    ++run.nextBlockId;
    return Extraction::taken;
}

Extraction extractIntelHexBlock(ConversionRun& run)
{
    std::size_t start = run.position;
    if (!skipPast(run, monitorHeaderMark))
        return notFoundFrom(run, start);
    std::size_t blockStart = run.position - 1;
    // The end line is a line of sixteen '0' followed by the end mark; lines are 45 bytes apart.
    run.position = blockStart + 9;
    for (;;) {
        std::optional<std::string_view> line = takeBytes(run, 16);
        if (!line)
            return notFoundFrom(run, start);
        if (std::all_of(line->begin(), line->end(), [](char c) { return c == '0'; })) {
            int c = nextByte(run);
            if (c == EOF)
                return notFoundFrom(run, start);
            if (c == intelHexEndMark)
                break;
        }
        run.position += 29;
    }
    std::size_t blockEnd = run.position;
    run.position = blockStart;

    BlockInfo& block = recordBlock(run, 3400, 3400);
    block.size = static_cast<std::uint32_t>(copyBytes(run, blockEnd - blockStart));
    ++run.nextBlockId;
    return Extraction::taken;
}
