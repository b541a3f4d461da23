// The Quelt container: block data back to back, then a trailer that describes
// the tape's auto-start and every block. All numbers little-endian.
#pragma once
#include "tapeconv/dialogue.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// At most this many blocks: the block count is one byte in the trailer.
constexpr std::size_t maxBlocks = 255;

struct BlockInfo {
    std::array<char, 2> tag{{'T', 'I'}};
    std::uint8_t reserved = 0;
    std::uint8_t id = 0;
    std::array<std::uint8_t, 16> name{};
    std::uint16_t baud = 1200;
    std::uint16_t silence = 0;
    std::uint16_t leadTone = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

struct TapeInfo {
    std::array<char, 2> magic{{'P', '6'}};
    std::uint8_t reserved = 0;
    std::uint8_t version = 0;
    std::uint8_t autoStart = 0;
    std::uint8_t basicMode = 0;
    std::uint8_t pages = 0;
    // Length of the command with its final 0x0D; 0 without auto-start.
    std::uint16_t commandLength = 0;
    std::uint16_t extensionLength = 0;
    std::string extension;
    // The auto-start command after escape processing, without its final 0x0D.
    std::string command;
    std::vector<BlockInfo> blockTable;
};

// The container is built in memory; each writer appends to it.

// The fixed part of the trailer: "P6", version, counts, auto-start and extension.
void writeTapeInfo(const TapeInfo& tapeInfo, std::string& out);
// One 33-byte descriptor, then its details on the console.
void writeBlockInfo(const BlockInfo& block, std::string& out, Dialogue& dialogue);
// The whole trailer after the last block's data: version 2, descriptors, total size.
void writeTrailer(TapeInfo& tapeInfo, std::string& out, Dialogue& dialogue);
// The details of one block as the console shows them.
void printBlockInfo(const BlockInfo& block, Dialogue& dialogue);

void writeUint16(std::string& out, std::uint16_t value);
void writeUint32(std::string& out, std::uint32_t value);
