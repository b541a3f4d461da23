#include "programs/tape_files.h"

#include "files/file_identity.h"
#include "files/input_file.h"
#include "files/output_file.h"
#include "tokeniser/text_to_tokens.h"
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

// Prepared after the input has been opened, so that each refusal keeps its message and
// its order. An output that is never committed leaves every file as it was.
std::optional<OutputFile> openOutput(const std::string& inputPath, const std::string& outputPath)
{
    if (isSameFile(inputPath, outputPath)) {
        failWithPath("Output file is the input file %s\n", outputPath);
        return std::nullopt;
    }
    std::optional<OutputFile> output = prepareOutput(outputPath);
    if (!output)
        failWithPath("Can't open output file %s\n", outputPath);
    return output;
}

enum class Loaded { whole, readError, outOfMemory };

Loaded loadRest(InputFile& input, std::string& content)
{
    try {
        const bool read = readRest(input.file.get(), content);
        input.file.reset();
        return read ? Loaded::whole : Loaded::readError;
    } catch (const std::bad_alloc&) {
        return Loaded::outOfMemory;
    }
}

int finish(OutputFile& output, const std::string& content)
{
    if (!commitOutput(output, content))
        return failWithPath("Can't write output file %s\n", output.name);
    return 0;
}

// The image of text already read, into an output that is ready to take it.
int writeImageOf(const std::string& text, BasicMode mode, const std::string& programName, OutputFile& output)
{
    TokeniseResult result = tokeniseText(text, mode, programName);
    if (!result.ok)
        return failWithLineNumber(result.message, result.lineNumber);
    return finish(output, result.image);
}

} // namespace

int convertFile(BasicMode mode, const std::string& textPath, const std::string& tapePath,
                const std::string& programName)
{
    InputFile input = openInput(textPath);
    if (!input.file || input.directory)
        return failWithPath("Can't open input file %s\n", textPath);
    std::optional<OutputFile> output = openOutput(textPath, tapePath);
    if (!output)
        return 1;
    std::string text;
    switch (loadRest(input, text)) {
    case Loaded::whole:
        return writeImageOf(text, mode, programName, *output);
    case Loaded::outOfMemory:
        return failWithLineNumber("Memory allocation error!", 0);
    case Loaded::readError:
        break;
    }
    // Text cut short by a read error is not the program: as unreadable as a folder.
    return failWithPath("Can't open input file %s\n", textPath);
}

int convertText(BasicMode mode, const std::string& text, const std::string& tapePath,
                const std::string& programName)
{
    std::optional<OutputFile> output = prepareOutput(tapePath);
    if (!output)
        return failWithPath("Can't open output file %s\n", tapePath);
    return writeImageOf(text, mode, programName, *output);
}

int listTapeImage(BasicMode mode, bool asciiSwitch, const std::string& imagePath,
                  const std::string& listingPath)
{
    // A folder opens; reading it fails below.
    InputFile input = openInput(imagePath);
    if (!input.file)
        return failWithPath("Can't open input file %s\n", imagePath);
    std::optional<OutputFile> output = openOutput(imagePath, listingPath);
    if (!output)
        return 1;
    std::string image;
    switch (loadRest(input, image)) {
    case Loaded::whole:
        break;
    case Loaded::outOfMemory:
        return failWithLineNumber("Memory allocation error!", 0);
    case Loaded::readError:
        return failWithLineNumber("File read error!", 0);
    }
    ListingResult result = listImage(image, mode, asciiSwitch);
    if (!result.ok)
        return failWithLineNumber(result.message, result.lineNumber);
    return finish(*output, result.listing);
}
