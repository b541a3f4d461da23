/*
 * Builds tape images by hand and wraps the two conversions, so that tests can set converter output
 * against bytes made without the converter. tapeImage() puts 16 bytes of header and 11 of trailer
 * around the lines, and tokeniseBody() cuts the same 27 off again, so the two must change
 * together.
 */
#include "tests/tokeniser/test_support.h"

#include "tokeniser/text_to_tokens.h"
#include "tokeniser/tokens_to_text.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

std::string hexDump(const std::string& data)
{
    std::string out;
    char text[4];
    for (unsigned char c : data) {
        std::snprintf(text, sizeof text, "%02X ", c);
        out += text;
    }
    return out;
}

std::string readFile(const std::string& path)
{
    // Binary mode keeps CR LF as it is; a missing file reads as empty.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tokeniser-XXXXXX").string();
    // mkdtemp() replaces the X letters in place, so path is taken from pattern afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempDir::file(const std::string& name) const
{
    return path + "/" + name;
}

std::string tapeHeader(const std::string& name)
{
    std::string out(10, '\xD3');
    std::string padded = name.substr(0, 6);
    padded.resize(6, '\0');
    return out + padded;
}

std::string tapeLine(int number, const std::string& body)
{
    return bytes({0xFF, 0xFF, number & 0xFF, (number >> 8) & 0xFF}) + body + std::string(1, '\0');
}

std::string tapeTrailer()
{
    return std::string(11, '\0');
}

std::string tapeImage(const std::string& name, const std::string& lines)
{
    return tapeHeader(name) + lines + tapeTrailer();
}

std::string tokenise(BasicMode mode, const std::string& text, const std::string& name)
{
    return tokeniseText(text, mode, name).image;
}

std::string list(BasicMode mode, bool ascii, const std::string& image)
{
    return listImage(image, mode, ascii).listing;
}

std::string tokeniseBody(BasicMode mode, const std::string& text)
{
    std::string image = tokenise(mode, text);
    // Below 27 the length in substr() would wrap around. The text returned instead makes the
    // comparison fail and shows the image.
    if (image.size() < 27)
        return "short image: " + hexDump(image);
    return image.substr(16, image.size() - 27);
}

