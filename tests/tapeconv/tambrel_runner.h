// Whole runs of the built Tambrel in a temporary directory, tape images built
// byte by byte, and a reader for the containers it writes.
#pragma once
#include "tests/support/run_program.h"

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::string;

// A fresh directory that is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path(const std::string& name) const;
    void write(const std::string& name, const Bytes& bytes) const;
    Bytes read(const std::string& name) const;
    bool exists(const std::string& name) const;
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

RunResult runTambrel(const TempDir& dir, const std::vector<std::string>& args, const Bytes& input);

// Tape images.
Bytes repeat(int byte, std::size_t count);
// A BASIC program as written to tape: header run, six name bytes, lines, eleven zeros.
Bytes basicTape(const std::string& name, const Bytes& lines, std::size_t headerRun = 10);
// One tokenised line: link FF FF, line number, body, end mark.
Bytes basicLine(int number, const Bytes& body);
// An I/O monitor recording: 0x9C and 0xAF runs, address, length, name, length + 7 data bytes.
Bytes monitorTape(const std::string& name, std::uint16_t length, std::size_t marks = 6, std::size_t syncs = 5);
// An Intel HEX recording through the monitor: 0x9C, eight bytes, then 45-byte
// lines; the last line is sixteen '0' and the end mark.
Bytes intelHexTape(std::size_t dataLines);

// The parts of a container, read from its end.
struct Descriptor {
    std::uint8_t id = 0;
    Bytes name;
    std::uint16_t baud = 0;
    std::uint16_t silence = 0;
    std::uint16_t leadTone = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

struct Container {
    bool wellFormed = false;
    std::uint32_t trailerOffset = 0;
    std::uint8_t version = 0;
    std::uint8_t autoStart = 0;
    std::uint8_t basicMode = 0;
    std::uint8_t pages = 0;
    Bytes command;
    std::vector<Descriptor> blocks;
    Bytes data;
};

Container readContainer(const Bytes& file);
// The data bytes of one block.
Bytes blockData(const Container& container, std::size_t index);

// Pieces of the expected console transcript (UTF-8).
std::string bannerAndStart(const std::string& inputName);
std::string autoStartPrompt();
std::string menuText(long position, long size);
std::string blockText(int index, const Descriptor& block);
std::string rawSizePrompt();
std::string doneText();
