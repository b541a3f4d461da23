// Inputs read whole: to their end rather than by their size, so that a pipe or a FIFO
// reads too, and only once.
#pragma once
#include "files/file_handle.h"

#include <string>

struct InputFile {
    FileHandle file{nullptr, &std::fclose};  // null when the name cannot be opened
    bool directory = false;                  // opened, but holds no bytes to read
};

InputFile openInput(const std::string& name);

// Appends what is left of the input; false when a read fails, as it does for a directory.
// Throws std::bad_alloc when the memory runs out.
bool readRest(std::FILE* input, std::string& bytes);

enum class InputProblem { none, cannotOpen, directory, readError };

struct WholeInput {
    std::string bytes;  // all of them when there is no problem
    InputProblem problem = InputProblem::none;
};

// Throws std::bad_alloc when the memory runs out.
WholeInput readWholeFile(const std::string& name);
