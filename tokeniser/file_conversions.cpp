// The conversions between files: open the input and the output, convert in
// memory, and put the output in place only when the whole conversion worked.
#include "tokeniser/file_identity.h"
#include "tokeniser/output_file.h"
#include "tokeniser/tokeniser.h"
#include "tokeniser/tokens_to_text.h"

#include <cstdio>
#include <new>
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
// order; on failure the input is closed again.
int openOutput(std::FILE* input, const std::string& outputPath, OutputFile& output)
{
    if (isSameFile(input, outputPath)) {
        std::fclose(input);
        return failWithPath("Output file is the input file %s\n", outputPath);
    }
    if (!openOutputFile(outputPath, output)) {
        std::fclose(input);
        return failWithPath("Can't open output file %s\n", outputPath);
    }
    return 0;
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
    if (!commitOutputFile(output, content))
        return failWithPath("Can't write output file %s\n", output.path);
    return 0;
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
    OutputFile output;
    if (openOutput(input, tapePath, output) != 0)
        return 1;
    // A read error ends the text as its end would.
    std::string text;
    bool outOfMemory = false;
    readWholeFile(input, text, outOfMemory);
    std::fclose(input);
    if (outOfMemory) {
        discardOutputFile(output);
        return failWithLineNumber("Memory allocation error!", 0);
    }
    TokeniseResult result = tokeniseText(text, mode != 0 ? 6 : 5, programName);
    if (!result.ok) {
        discardOutputFile(output);
        return failWithLineNumber(result.message, result.lineNumber);
    }
    return finish(output, result.image);
}

int listTapeImage(int mode, bool asciiSwitch, const std::string& imagePath,
                  const std::string& listingPath)
{
    std::FILE* input = std::fopen(imagePath.c_str(), "rb");
    if (!input)
        return failWithPath("Can't open input file %s\n", imagePath);
    OutputFile output;
    if (openOutput(input, listingPath, output) != 0)
        return 1;
    std::string image;
    bool outOfMemory = false;
    const bool loaded = readWholeFile(input, image, outOfMemory);
    std::fclose(input);
    if (!loaded) {
        discardOutputFile(output);
        return failWithLineNumber(outOfMemory ? "Memory allocation error!" : "File read error!", 0);
    }
    ListingResult result = listImage(image, mode, asciiSwitch);
    if (!result.ok) {
        discardOutputFile(output);
        return failWithLineNumber(result.message, result.lineNumber);
    }
    return finish(output, result.listing);
}
