// The conversions between files: open the input and the output, convert in
// memory, and put the output in place only when the whole conversion worked.
#include "console/output_file.h"
#include "tokeniser/file_identity.h"
#include "tokeniser/tokeniser.h"
#include "tokeniser/tokens_to_text.h"

#include <cstdio>
#include <new>
#include <optional>
#include <string>

namespace {

int failWithPath(const char* format, const std::string& path)
{
    std::fprintf(stderr, format, path.c_str());
    return 1;
}

int failWithLineNumber(const std::string& message, int lineNumber)
{
    std::fprintf(stderr, "%s %d\n", message.c_str(), lineNumber);
    return 1;
}

// Opened after the input, so that each refusal keeps its message and its
// order; nothing when refused, and the input is then closed again. An output
// that is never committed leaves every file as it was.
std::optional<OutputFile> openOutput(std::FILE* input, const std::string& outputPath)
{
    if (isSameFile(input, outputPath)) {
        std::fclose(input);
        failWithPath("Output file is the input file %s\n", outputPath);
        return std::nullopt;
    }
    std::optional<OutputFile> output = prepareOutput(outputPath);
    if (!output) {
        std::fclose(input);
        failWithPath("Can't open output file %s\n", outputPath);
    }
    return output;
}

// Read to the end rather than by the file's size, so that pipes work too.
// False when the memory runs out or the file cannot be read.
bool readWholeFile(std::FILE* input, std::string& content, bool& outOfMemory)
{
    outOfMemory = false;
    try {
        char chunk[65536];
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, input)) > 0)
            content.append(chunk, got);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
        return false;
    }
    return std::ferror(input) == 0;
}

int finish(OutputFile& output, const std::string& content)
{
    if (!commitOutput(output, content))
        return failWithPath("Can't write output file %s\n", output.name);
    return 0;
}

// The image of text already read, into an output that is ready to take it.
int writeImageOf(const std::string& text, int mode, const std::string& programName, OutputFile& output)
{
    TokeniseResult result = tokeniseText(text, mode != 0 ? 6 : 5, programName);
    if (!result.ok)
        return failWithLineNumber(result.message, result.lineNumber);
    return finish(output, result.image);
}

} // namespace

int convertFile(int mode, const std::string& textPath, const std::string& tapePath,
                const std::string& programName)
{
    std::FILE* input = std::fopen(textPath.c_str(), "r");
    if (input && isDirectory(input)) {
        std::fclose(input);
        input = nullptr;
    }
    if (!input)
        return failWithPath("Can't open input file %s\n", textPath);
    std::optional<OutputFile> output = openOutput(input, tapePath);
    if (!output)
        return 1;
    std::string text;
    bool outOfMemory = false;
    const bool read = readWholeFile(input, text, outOfMemory);
    std::fclose(input);
    if (outOfMemory)
        return failWithLineNumber("Memory allocation error!", 0);
    // Text cut short by a read error is not the program: as unreadable as a folder.
    if (!read)
        return failWithPath("Can't open input file %s\n", textPath);
    return writeImageOf(text, mode, programName, *output);
}

int convertText(int mode, const std::string& text, const std::string& tapePath, const std::string& programName)
{
    std::optional<OutputFile> output = prepareOutput(tapePath);
    if (!output)
        return failWithPath("Can't open output file %s\n", tapePath);
    return writeImageOf(text, mode, programName, *output);
}

int listTapeImage(int mode, bool asciiSwitch, const std::string& imagePath,
                  const std::string& listingPath)
{
    std::FILE* input = std::fopen(imagePath.c_str(), "rb");
    if (!input)
        return failWithPath("Can't open input file %s\n", imagePath);
    std::optional<OutputFile> output = openOutput(input, listingPath);
    if (!output)
        return 1;
    std::string image;
    bool outOfMemory = false;
    const bool loaded = readWholeFile(input, image, outOfMemory);
    std::fclose(input);
    if (!loaded)
        return failWithLineNumber(outOfMemory ? "Memory allocation error!" : "File read error!", 0);
    ListingResult result = listImage(image, mode, asciiSwitch);
    if (!result.ok)
        return failWithLineNumber(result.message, result.lineNumber);
    return finish(*output, result.listing);
}
