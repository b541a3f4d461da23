/*
 * Opens inputs by name and reads them to the end, turning the first obstacle into an InputProblem.
 */
#include "files/input_file.h"

#include "files/file_identity.h"

#include <sys/stat.h>

InputFile openInput(const std::string& name)
{
    InputFile input;
    input.file = openFile(name, "rb");
    // Opening a directory with "rb" succeeds, so the stream itself is asked.
    input.directory = input.file && isDirectory(input.file.get());
    return input;
}

bool readRest(std::FILE* input, std::string& bytes)
{
    struct stat status {};
    // The size only reserves memory; the loop reads until fread returns 0.
    if (fstat(fileno(input), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        bytes.reserve(bytes.size() + static_cast<std::size_t>(status.st_size));
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, input)) > 0)
        bytes.append(chunk, got);
    // fread returns 0 at the end and on failure; ferror tells which.
    return std::ferror(input) == 0;
}

WholeInput readWholeFile(const std::string& name)
{
    WholeInput whole;
    InputFile input = openInput(name);
    if (!input.file)
        whole.problem = InputProblem::cannotOpen;
    else if (input.directory)
        whole.problem = InputProblem::directory;
    else if (!readRest(input.file.get(), whole.bytes))
        whole.problem = InputProblem::readError;
    return whole;
}
