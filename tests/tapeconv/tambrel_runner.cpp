/*
 * Builds tape images byte by byte, runs the program on them in a temporary folder and decodes the
 * container it writes. A test puts a tape into a TempDir, passes the answers to runTambrel as
 * standard input, reads the output file back and hands it to readContainer; blockData then cuts
 * single blocks out of the result. The decoder reports damage through wellFormed instead of
 * throwing, so tests check that flag first or see an empty block list. The text functions give the
 * expected dialogue in UTF-8, which fits runs made with -u.
 */
#include "tambrel_runner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir()
{
    std::string pattern = (fs::temp_directory_path() / "tambrel-XXXXXX").string();
    // mkdtemp overwrites the six X in place, so it needs the writable buffer of a non-const
    // string.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
}

TempDir::~TempDir()
{
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string TempDir::path(const std::string& name) const
{
    return root_ + "/" + name;
}

void TempDir::write(const std::string& name, const Bytes& bytes) const
{
    fs::create_directories(fs::path(path(name)).parent_path());
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before a program is started on it.
    std::ofstream(path(name), std::ios::binary) << bytes;
}

// A missing file reads as empty; exists() tells the two apart.
Bytes TempDir::read(const std::string& name) const
{
    std::ifstream in(path(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TempDir::exists(const std::string& name) const
{
    return fs::exists(path(name));
}

RunResult runTambrel(const TempDir& dir, const std::vector<std::string>& args, const Bytes& input)
{
    return runProgram(TAMBREL_PATH, args, input, dir.root());
}

Bytes repeat(int byte, std::size_t count)
{
    return Bytes(count, static_cast<char>(byte));
}

Bytes basicTape(const std::string& name, const Bytes& lines, std::size_t headerRun)
{
    Bytes nameBytes = name.substr(0, 6);
    nameBytes.resize(6, '\0');
    return repeat(0xD3, headerRun) + nameBytes + lines + repeat(0x00, 11);
}

// The number is stored low byte first: 300 gives 2C 01. The closing zero counts towards the ten
// that end a program.
Bytes basicLine(int number, const Bytes& body)
{
    Bytes line = "\xFF\xFF";
    line += static_cast<char>(number & 0xFF);
    line += static_cast<char>(number >> 8);
    return line + body + Bytes(1, '\0');
}

Bytes monitorTape(const std::string& name, std::uint16_t length, std::size_t marks, std::size_t syncs)
{
    Bytes tape = repeat(0x9C, marks) + repeat(0xAF, syncs);
    // The count is needed because the literal begins with a zero byte and would otherwise be taken
    // as empty.
    tape += Bytes("\x00\xC0", 2);  // load address
    tape += static_cast<char>(length & 0xFF);
    tape += static_cast<char>(length >> 8);
    Bytes nameBytes = name.substr(0, 2);
    nameBytes.resize(2, '\0');
    tape += nameBytes;
    // The filler runs from 0x40 to 0x64 and repeats after 37 bytes, so it contains none of the
    // marks 0xD3, 0x9C and 0xAF.
    for (std::size_t i = 0; i < length + 7u; ++i)
        tape += static_cast<char>(0x40 + i % 37);
    return tape;
}

Bytes intelHexTape(std::size_t dataLines)
{
    Bytes tape = "\x9C" + repeat(0x55, 8);
    // Each line is 9 + 7 + 29 = 45 bytes, so a tape of n lines has 26 + 45n.
    for (std::size_t i = 0; i < dataLines; ++i)
        tape += ":10C00000" + repeat('A' + static_cast<int>(i % 6), 7) + repeat('.', 29);
    return tape + repeat('0', 16) + "\x1A";
}

namespace {

// Starts at the highest byte: 94 11 00 00 gives 0x1194, 4500. The caller must have checked that
// the bytes exist, and the unsigned cast stops bytes from 0x80 up from being sign-extended.
std::uint32_t littleEndian(const Bytes& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace

Container readContainer(const Bytes& file)
{
    Container c;
    if (file.size() < 4)
        return c;
    c.trailerOffset = littleEndian(file, file.size() - 4, 4);
    std::size_t at = c.trailerOffset;
    // Eleven bytes are the nine fixed ones and the extension length, the least a trailer has
    // before its descriptors; four more hold the offset at the end of the file.
    if (at + 11 + 4 > file.size() || file.compare(at, 2, "P6") != 0)
        return c;
    c.data = file.substr(0, at);
    c.version = file[at + 2];
    std::size_t count = static_cast<unsigned char>(file[at + 3]);
    c.autoStart = file[at + 4];
    c.basicMode = file[at + 5];
    c.pages = file[at + 6];
    std::size_t commandLength = littleEndian(file, at + 7, 2);
    at += 9;
    if (at + commandLength + 2 > file.size())
        return c;
    c.command = file.substr(at, commandLength);
    at += commandLength;
    std::size_t extension = littleEndian(file, at, 2);
    at += 2 + extension;
    // The size must match exactly, so stray bytes are refused too. With the trailer at 100, no
    // command, no extension and two blocks, the file has 100 + 9 + 2 + 66 + 4 = 181 bytes.
    if (at + 33 * count + 4 != file.size())
        return c;
    for (std::size_t i = 0; i < count; ++i, at += 33) {
        if (file.compare(at, 2, "TI") != 0)
            return c;
        Descriptor d;
        d.id = file[at + 2];
        d.name = file.substr(at + 3, 16);
        d.baud = littleEndian(file, at + 19, 2);
        d.silence = littleEndian(file, at + 21, 2);
        d.leadTone = littleEndian(file, at + 23, 2);
        d.offset = littleEndian(file, at + 25, 4);
        d.size = littleEndian(file, at + 29, 4);
        c.blocks.push_back(d);
    }
    c.wellFormed = true;
    return c;
}

// An index past the last block throws, as does an offset beyond the data; a size that runs past
// the end gives a shorter result.
Bytes blockData(const Container& container, std::size_t index)
{
    const Descriptor& d = container.blocks.at(index);
    return container.data.substr(d.offset, d.size);
}

std::string bannerAndStart(const std::string& inputName)
{
    return "=== Tambrel2 ===\n'" + inputName + "'の変換を開始します。\n";
}

std::string autoStartPrompt()
{
    return "オートスタートを有効にしますか？ (0:No 1:Yes)>";
}

std::string menuText(long position, long size)
{
    return "\n処理済 " + std::to_string(position) + " (/" + std::to_string(size) + ")\n\n"
           "<< テープの種類を選んでください >>\n"
           "0. = QUIT =\n1. ベタ\n2. BASIC\n3. I/Oモニタ\n4. インテルHEX(MON)\n";
}

std::string blockText(int index, const Descriptor& block)
{
    char text[512];
    // The name is printed through c_str(), so it stops at the first zero of its 16 bytes and the
    // padding does not show.
    std::snprintf(text, sizeof text,
                  "<< Block No.%d >>\n"
                  "ID番号        :%d\n"
                  "データ名      :%s\n"
                  "無音部の時間  :%d(%04X)\n"
                  "ぴー音の時間  :%d(%04X)\n"
                  "オフセット    :%d(%08X)\n"
                  "データサイズ  :%d(%08X)\n",
                  index, block.id, block.name.c_str(), block.silence, block.silence, block.leadTone,
                  block.leadTone, static_cast<int>(block.offset), block.offset, static_cast<int>(block.size),
                  block.size);
    return text;
}

std::string rawSizePrompt()
{
    return "サイズを入力して下さい。（全ての場合は何も入力せずにEnter）\n> ";
}

std::string doneText()
{
    return "ファイルの変換が完了しました。\n";
}
