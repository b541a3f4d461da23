// An output file that is written whole or not at all: the bytes go to a
// temporary file in the target's folder, which is renamed over the target only
// once every byte is written, so a failed run leaves an earlier file as it was.
#pragma once
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FileHandle openFile(const std::string& name, const char* mode);

enum class OutputWay {
    // Through a temporary file renamed over the target.
    replace,
    // Truncated and written in place: an existing file in a folder that takes no new file.
    inPlace,
    // Written to as it is: a device or a pipe, which cannot be replaced.
    stream,
};

struct OutputFile {
    // The file the name leads to once links are followed, so a link stays a link.
    std::string target;
    OutputWay way = OutputWay::replace;
    FileHandle stream{nullptr, &std::fclose};
    // What the replacement keeps of the file it replaces.
    mode_t mode = 0;
    bool replacesFile = false;
    uid_t owner = 0;
    gid_t group = 0;
};

// Makes sure that the name can be written, without changing anything yet;
// nothing when it cannot be opened for writing.
std::optional<OutputFile> prepareOutput(const std::string& name);
// Writes the bytes to the target; false when they could not all be written,
// in which case an earlier file is left as it was.
bool commitOutput(OutputFile& output, const std::string& bytes);

// The name once every link of the last component is followed.
std::string followLinks(const std::string& name);
// Two names of one file, also where a link names a file not yet there.
bool namesOneFile(const std::string& a, const std::string& b);
