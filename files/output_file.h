// An output file that takes its new content whole or not at all: the bytes go
// to a temporary file in the target's folder, which is renamed over the target
// only once every byte is written, so that a failed run leaves an earlier file
// as it was and no partial file behind.
#pragma once
#include "files/file_handle.h"

#include <optional>
#include <string>
#include <sys/types.h>

enum class OutputWay {
    // Through a temporary file renamed over the target. An earlier file is
    // written into instead where the replacement cannot keep its owner and
    // group, the folder takes no new file or the file cannot be renamed over.
    replace,
    // Truncated and written at the end: a file with a second name, or a file
    // open already under /proc.
    inPlace,
    // Opened at once and written at the end: a device or a pipe.
    stream,
};

struct OutputFile {
    // As given: written through when in place or a stream.
    std::string name;
    // What the name leads to once links are followed, so that a link stays a link.
    std::string target;
    OutputWay way = OutputWay::replace;
    FileHandle stream{nullptr, &std::fclose};
    // What the replacement keeps of the file it replaces.
    bool replacesFile = false;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

// Makes sure that the name can be written, without changing any file yet
// (a device or a pipe is opened); nothing when it cannot be opened for
// writing: a missing folder, a read-only file, a folder, a folder that takes
// no new file where the name is free, a name too long.
std::optional<OutputFile> prepareOutput(const std::string& name);

// Writes the bytes to the target; false when they could not all be written.
// A replaced file is then left as it was; a file written in place may be cut.
// An output that is never committed changes nothing.
bool commitOutput(OutputFile& output, const std::string& bytes);

// The name once every link of its last component is followed, up to a link
// under /proc, which names an open file rather than a path.
std::string followLinks(const std::string& name);
