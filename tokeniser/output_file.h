// An output file that changes only when the whole of its content is written.
#pragma once
#include <string>

// A plain file of ours (or a name not yet taken) is written as a temporary file
// in the same folder and renamed over the name at the end, so that a failed run
// leaves the earlier file, if any, as it was and no partial file behind.
// Anything else (a link, a device, a pipe, a file with a second name or of
// another owner), or a folder where no temporary file can be made, is written
// in place, but only at the end, so that a failed conversion still leaves it
// untouched; so is a name that cannot be renamed over, such as a mounted file.
struct OutputFile {
    std::string path;
    std::string temporaryPath;  // empty when written in place
    int descriptor = -1;
    bool createdInPlace = false;  // written in place under a name that was free
};

// False when the target cannot be opened for writing: a missing folder, a
// read-only file, a directory; the cases in which fopen(path, "wb") fails.
bool openOutputFile(const std::string& path, OutputFile& file);

// Writes the content and puts it in place; false when that fails, and then the
// temporary file is gone.
bool commitOutputFile(OutputFile& file, const std::string& content);

// After a failed conversion: removes the temporary file, touches nothing else.
void discardOutputFile(OutputFile& file);
