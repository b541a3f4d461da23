/*
 * Builds the trailer of the container by appending to a string in memory. writeTrailer drives it:
 * the fixed part goes out first, then one descriptor per block, each also shown through the
 * dialogue, and last the sum of the block sizes. The caller must have appended all block data
 * before, because nothing here moves or patches earlier bytes.
 */
#include "tapeconv/container_format.h"

#include <cinttypes>

void writeUint16(std::string& out, std::uint16_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void writeUint32(std::string& out, std::uint32_t value)
{
    // Lowest byte first whatever the host's byte order: 0x00012345 goes out as 45 23 01 00.
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void writeTapeInfo(const TapeInfo& tapeInfo, std::string& out)
{
    out.append(tapeInfo.magic.data(), tapeInfo.magic.size());
    out += static_cast<char>(tapeInfo.version);
    // One byte holds at most 255; runMenuChoice stops the run before the table can outgrow it.
    out += static_cast<char>(tapeInfo.blockTable.size());
    out += static_cast<char>(tapeInfo.autoStart);
    out += static_cast<char>(tapeInfo.basicMode);
    out += static_cast<char>(tapeInfo.pages);
    writeUint16(out, tapeInfo.commandLength);
    // commandLength counts the final Enter, which command itself lacks: a length of 10 takes nine
    // characters and then 0x0D.
    if (tapeInfo.commandLength != 0) {
        // The machine ends the typed command with Enter.
        out.append(tapeInfo.command, 0, tapeInfo.commandLength - 1u);
        out += '\x0D';
    }
    writeUint16(out, tapeInfo.extensionLength);
    if (tapeInfo.extensionLength != 0)
        out.append(tapeInfo.extension, 0, tapeInfo.extensionLength);
}

namespace {

std::string nameText(const BlockInfo& block)
{
    // A name that fills all 16 bytes has no zero; find then gives npos and substr keeps the whole
    // text.
    std::string text(block.name.begin(), block.name.end());
    return text.substr(0, text.find('\0'));
}

} // namespace

void printBlockInfo(const BlockInfo& block, Dialogue& dialogue)
{
    // Offsets and sizes in a 64-bit form: as 32-bit ints those past 2 GB would print as negative.
    std::int64_t offset = block.offset;
    std::int64_t size = block.size;
    say(dialogue, "ID番号        :%d\n", block.id);
    say(dialogue, "データ名      :%s\n", nameText(block).c_str());
    say(dialogue, "無音部の時間  :%d(%04X)\n", block.silence, block.silence);
    say(dialogue, "ぴー音の時間  :%d(%04X)\n", block.leadTone, block.leadTone);
    say(dialogue, "オフセット    :%" PRId64 "(%08" PRIX64 ")\n", offset, offset);
    say(dialogue, "データサイズ  :%" PRId64 "(%08" PRIX64 ")\n", size, size);
}

void writeBlockInfo(const BlockInfo& block, std::string& out, Dialogue& dialogue)
{
    // 2 + 1 + 16 + 3 * 2 + 2 * 4 = 33 bytes; reserved is not written.
    out.append(block.tag.data(), block.tag.size());
    out += static_cast<char>(block.id);
    out.append(block.name.begin(), block.name.end());
    writeUint16(out, block.baud);
    writeUint16(out, block.silence);
    writeUint16(out, block.leadTone);
    writeUint32(out, block.offset);
    writeUint32(out, block.size);
    printBlockInfo(block, dialogue);
}

void writeTrailer(TapeInfo& tapeInfo, std::string& out, Dialogue& dialogue)
{
    tapeInfo.version = 2;
    writeTapeInfo(tapeInfo, out);
    std::uint32_t total = 0;
    for (std::size_t i = 0; i < tapeInfo.blockTable.size(); ++i) {
        say(dialogue, "<< Block No.%d >>\n", static_cast<int>(i));
        writeBlockInfo(tapeInfo.blockTable[i], out, dialogue);
        total += tapeInfo.blockTable[i].size;
    }
    writeUint32(out, total);
}
