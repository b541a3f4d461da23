// Helpers shared by the tokeniser tests: byte strings, temporary files, runs of
// the conversions in this process and of the programs as subprocesses.
#pragma once
#include "tests/support/run_program.h"
#include "tokeniser/basic_mode.h"

#include <initializer_list>
#include <string>
#include <vector>

std::string bytes(std::initializer_list<int> values);
std::string hexDump(const std::string& data);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

// A fresh directory, removed with everything in it at the end of the scope.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string file(const std::string& name) const;
    std::string path;
};

// Pieces of an image as the writer lays them out.
std::string tapeHeader(const std::string& name);
std::string tapeLine(int number, const std::string& body);  // adds link and end mark
std::string tapeTrailer();
std::string tapeImage(const std::string& name, const std::string& lines);

// In-process conversions, empty after a failure.
std::string tokenise(BasicMode mode, const std::string& text, const std::string& name = "plq");
std::string list(BasicMode mode, bool ascii, const std::string& image);
// The body bytes of a converted text: the image without header and trailer.
std::string tokeniseBody(BasicMode mode, const std::string& text);

