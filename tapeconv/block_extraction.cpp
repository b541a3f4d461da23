#include "tapeconv/block_extraction.h"

#include "console/console.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int basicHeaderMark = 0xD3;
constexpr int monitorHeaderMark = 0x9C;
constexpr int monitorSyncMark = 0xAF;
constexpr int intelHexEndMark = 0x1A;

// Reads through the first byte equal to mark; false when the tape ends first.
bool skipPast(std::FILE* in, int mark)
{
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
        if (c == mark)
            return true;
    }
    return false;
}

// Reads on while the bytes equal mark and stops in front of the first other
// byte; false when the tape ends inside the run.
bool skipRun(std::FILE* in, int mark)
{
    int c = std::fgetc(in);
    while (c == mark)
        c = std::fgetc(in);
    if (c == EOF)
        return false;
    std::ungetc(c, in);
    return true;
}

// The number of bytes up to and including the tenth zero byte of a row;
// nothing when the tape ends first. The input is left where it was.
std::optional<long> lengthThroughZeroRun(std::FILE* in, int runLength)
{
    long start = std::ftell(in);
    long count = 0;
    int zeros = 0;
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
        ++count;
        zeros = (c == 0) ? zeros + 1 : 0;
        if (zeros == runLength) {
            std::fseek(in, start, SEEK_SET);
            return count;
        }
    }
    return std::nullopt;
}

// Copies up to count bytes and returns how many there were: a block never
// claims bytes beyond the end of the tape.
long copyBytes(std::FILE* in, std::FILE* out, long count)
{
    char buffer[65536];
    long copied = 0;
    while (copied < count) {
        std::size_t wanted = static_cast<std::size_t>(std::min<long>(count - copied, sizeof buffer));
        std::size_t got = std::fread(buffer, 1, wanted, in);
        std::fwrite(buffer, 1, got, out);
        copied += static_cast<long>(got);
        if (got < wanted)
            break;
    }
    return copied;
}

void writeRepeated(std::FILE* out, int byte, int count)
{
    for (int i = 0; i < count; ++i)
        std::fputc(byte, out);
}

// A block of the current recording whose data start at the present end of the container.
BlockInfo& recordBlock(ConversionRun& run, std::uint16_t silence, std::uint16_t leadTone)
{
    BlockInfo& block = newBlockInfo(run.tapeInfo);
    block.id = run.nextBlockId;
    block.baud = 1200;
    block.silence = silence;
    block.leadTone = leadTone;
    block.offset = static_cast<std::uint32_t>(std::ftell(run.tapeInfo.outFile));
    return block;
}

Extraction notFoundFrom(ConversionRun& run, long start)
{
    std::fseek(run.input, start, SEEK_SET);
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
        consolePrintf("入力が正しくありません。\n> ");
    }
}

Extraction extractRawBlock(ConversionRun& run)
{
    long start = std::ftell(run.input);
    long rest = run.inputSize - start;
    if (rest <= 0)
        return Extraction::notFound;
    consolePrintf("サイズを入力して下さい。（全ての場合は何も入力せずにEnter）\n> ");
    std::optional<long> wanted = askNumber(run.dialogue, rest);
    if (!wanted)
        return Extraction::answersEnded;
    BlockInfo& block = recordBlock(run, 3400, 3400);
    block.size = static_cast<std::uint32_t>(copyBytes(run.input, run.tapeInfo.outFile, std::min(*wanted, rest)));
    ++run.nextBlockId;
    return Extraction::taken;
}

Extraction extractBasicBlocks(ConversionRun& run)
{
    long start = std::ftell(run.input);
    if (!skipPast(run.input, basicHeaderMark) || !skipRun(run.input, basicHeaderMark))
        return notFoundFrom(run, start);
    std::array<std::uint8_t, 6> name{};
    if (std::fread(name.data(), 1, name.size(), run.input) != name.size())
        return notFoundFrom(run, start);
    std::optional<long> programLength = lengthThroughZeroRun(run.input, 10);
    if (!programLength)
        return notFoundFrom(run, start);

    BlockInfo& header = recordBlock(run, 3400, 3400);
    std::copy(name.begin(), name.end(), header.name.begin());
    header.size = 16;
    // However long the tape's run was, the container's header has exactly ten marks.
    writeRepeated(run.tapeInfo.outFile, basicHeaderMark, 10);
    std::fwrite(name.data(), 1, name.size(), run.tapeInfo.outFile);

    BlockInfo& program = recordBlock(run, 0, 50);
    program.size = static_cast<std::uint32_t>(copyBytes(run.input, run.tapeInfo.outFile, *programLength));
    ++run.nextBlockId;
    return Extraction::taken;
}

Extraction extractMonitorBlocks(ConversionRun& run)
{
    long start = std::ftell(run.input);
    if (!skipPast(run.input, monitorHeaderMark) || !skipPast(run.input, monitorSyncMark)
        || !skipRun(run.input, monitorSyncMark))
        return notFoundFrom(run, start);
    // Two bytes, the data length, the two-character name.
    std::array<std::uint8_t, 6> fields{};
    if (std::fread(fields.data(), 1, fields.size(), run.input) != fields.size())
        return notFoundFrom(run, start);
    long dataSize = (fields[2] | (fields[3] << 8)) + 7;

    BlockInfo& header = recordBlock(run, 3400, 3400);
    // The name is read as a text line of two characters: a line feed ends it.
    header.name[0] = fields[4];
    if (fields[4] != '\n')
        header.name[1] = fields[5];
    header.size = 17;
    writeRepeated(run.tapeInfo.outFile, monitorHeaderMark, 6);
    writeRepeated(run.tapeInfo.outFile, monitorSyncMark, 5);
    std::fwrite(fields.data(), 1, fields.size(), run.tapeInfo.outFile);

    BlockInfo& data = recordBlock(run, 1000, 3400);
    data.size = static_cast<std::uint32_t>(copyBytes(run.input, run.tapeInfo.outFile, dataSize));
    ++run.nextBlockId;
    return Extraction::taken;
}

Extraction extractIntelHexBlock(ConversionRun& run)
{
    long start = std::ftell(run.input);
    if (!skipPast(run.input, monitorHeaderMark))
        return notFoundFrom(run, start);
    long blockStart = std::ftell(run.input) - 1;
    // The end line is a line of sixteen '0' followed by the end mark; lines are 45 bytes apart.
    std::fseek(run.input, blockStart + 9, SEEK_SET);
    for (;;) {
        std::array<char, 16> line{};
        if (std::fread(line.data(), 1, line.size(), run.input) != line.size())
            return notFoundFrom(run, start);
        if (std::all_of(line.begin(), line.end(), [](char c) { return c == '0'; })) {
            int c = std::fgetc(run.input);
            if (c == EOF)
                return notFoundFrom(run, start);
            if (c == intelHexEndMark)
                break;
        }
        std::fseek(run.input, 29, SEEK_CUR);
    }
    long blockEnd = std::ftell(run.input);
    std::fseek(run.input, blockStart, SEEK_SET);

    BlockInfo& block = recordBlock(run, 3400, 3400);
    block.size = static_cast<std::uint32_t>(copyBytes(run.input, run.tapeInfo.outFile, blockEnd - blockStart));
    ++run.nextBlockId;
    return Extraction::taken;
}
