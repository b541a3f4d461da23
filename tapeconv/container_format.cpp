#include "tapeconv/container_format.h"

#include "console/console.h"

void writeUint16(std::FILE* out, std::uint16_t value)
{
    std::fputc(value & 0xFF, out);
    std::fputc(value >> 8, out);
}

void writeUint32(std::FILE* out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        std::fputc((value >> shift) & 0xFF, out);
}

void writeTapeInfo(const TapeInfo& tapeInfo)
{
    std::FILE* out = tapeInfo.outFile;
    std::fwrite(tapeInfo.magic.data(), 1, tapeInfo.magic.size(), out);
    std::fputc(tapeInfo.version, out);
    std::fputc(static_cast<int>(tapeInfo.blockTable.size()), out);
    std::fputc(tapeInfo.autoStart, out);
    std::fputc(tapeInfo.basicMode, out);
    std::fputc(tapeInfo.pages, out);
    writeUint16(out, tapeInfo.commandLength);
    if (tapeInfo.commandLength != 0) {
        // The machine ends the typed command with Enter.
        std::fwrite(tapeInfo.command.data(), 1, tapeInfo.commandLength - 1u, out);
        std::fputc(0x0D, out);
    }
    writeUint16(out, tapeInfo.extensionLength);
    if (tapeInfo.extensionLength != 0)
        std::fwrite(tapeInfo.extension.data(), 1, tapeInfo.extensionLength, out);
}

namespace {

std::string nameText(const BlockInfo& block)
{
    std::string text(block.name.begin(), block.name.end());
    return text.substr(0, text.find('\0'));
}

void printBlockInfo(const BlockInfo& block)
{
    consolePrintf("ID番号        :%d\n", block.id);
    consolePrintf("データ名      :%s\n", nameText(block).c_str());
    consolePrintf("無音部の時間  :%d(%04X)\n", block.silence, block.silence);
    consolePrintf("ぴー音の時間  :%d(%04X)\n", block.leadTone, block.leadTone);
    consolePrintf("オフセット    :%d(%08X)\n", static_cast<int>(block.offset), block.offset);
    consolePrintf("データサイズ  :%d(%08X)\n", static_cast<int>(block.size), block.size);
}

} // namespace

void writeBlockInfo(const BlockInfo& block, std::FILE* out)
{
    std::fwrite(block.tag.data(), 1, block.tag.size(), out);
    std::fputc(block.id, out);
    std::fwrite(block.name.data(), 1, block.name.size(), out);
    writeUint16(out, block.baud);
    writeUint16(out, block.silence);
    writeUint16(out, block.leadTone);
    writeUint32(out, block.offset);
    writeUint32(out, block.size);
    printBlockInfo(block);
}

void writeTrailer(TapeInfo& tapeInfo)
{
    tapeInfo.version = 2;
    writeTapeInfo(tapeInfo);
    std::uint32_t total = 0;
    for (std::size_t i = 0; i < tapeInfo.blockTable.size(); ++i) {
        consolePrintf("<< Block No.%d >>\n", static_cast<int>(i));
        writeBlockInfo(tapeInfo.blockTable[i], tapeInfo.outFile);
        total += tapeInfo.blockTable[i].size;
    }
    writeUint32(tapeInfo.outFile, total);
}
