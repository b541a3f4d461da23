/*
 * Reads and writes whole files as raw bytes, and gives a test a uniquely named folder under the
 * system's temporary directory that goes away with its Scratch object.
 */
#include "tests/support/scratch.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

Scratch::Scratch()
{
    std::string pattern = (fs::temp_directory_path() / "scratch-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the pattern must be writable and holds
    // the real name only afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error(std::string("cannot make a scratch folder: ") + std::strerror(errno));
    dir = pattern;
}

Scratch::~Scratch()
{
    // A destructor must not throw, so a folder that cannot be removed is passed over.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

fs::path Scratch::file(const std::string& name, const std::string& bytes) const
{
    writeFile(dir / name, bytes);
    return dir / name;
}
