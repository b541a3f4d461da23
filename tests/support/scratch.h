// Files of whole-run tests: a scratch folder per test, and whole files read and written.
#pragma once
#include <filesystem>
#include <string>

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// A fresh folder, removed with everything in it at the end of the scope. A folder that
// cannot be made throws, so that no test works in a folder it did not make.
struct Scratch {
    std::filesystem::path dir;
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    // Writes the file into the folder and gives its path.
    std::filesystem::path file(const std::string& name, const std::string& bytes) const;
};
