#include "files/output_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up.
constexpr int maxLinks = 40;
constexpr int temporaryNameAttempts = 100;
// Enough of the target's name to tell the temporary file apart, short enough
// that a temporary name fits wherever the target's name does.
constexpr std::size_t temporaryNameStem = 32;

std::string folderOf(const std::string& name)
{
    std::string folder = fs::path(name).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool folderTakesNewFiles(const std::string& name)
{
    return faccessat(AT_FDCWD, folderOf(name).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// A link under /proc, such as /proc/self/fd/1 behind /dev/stdout, names a file
// that is open already, whose owner goes on writing to it.
bool namesAnOpenFile(const std::string& link)
{
    struct statfs folder {};
    return statfs(folderOf(link).c_str(), &folder) == 0 && folder.f_type == PROC_SUPER_MAGIC;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// An existing file can be opened for writing; nothing is truncated yet.
bool opensForWriting(const std::string& name)
{
    int fd = open(name.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

bool writeAll(int fd, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeStream(std::FILE* stream, const std::string& bytes)
{
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

// A hidden name next to the target, so that the rename stays within one file system.
// Created as the target would be, so that a new file gets the mode any new file gets here.
int createTemporaryFile(const std::string& target, mode_t mode, std::string& temporary)
{
    const std::string stem = fs::path(target).filename().string().substr(0, temporaryNameStem);
    for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
        temporary = folderOf(target) + "/." + stem + "." + std::to_string(getpid()) + "-" +
                    std::to_string(attempt) + ".tmp";
        int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The replacement keeps the owner, the group and the permissions of the file it
// replaces, as writing into that file would; false when it cannot, as for a
// file of another owner, which then stays that owner's.
bool keepOwnerAndMode(int fd, const OutputFile& output)
{
    struct stat made {};
    if (fstat(fd, &made) != 0)
        return false;
    if ((made.st_uid != output.owner || made.st_gid != output.group) && fchown(fd, output.owner, output.group) != 0)
        return false;
    return fchmod(fd, output.mode) == 0;
}

// -1 when no replacement can be made, and nothing is left behind.
int createReplacement(const OutputFile& output, std::string& temporary)
{
    int fd = createTemporaryFile(output.target, output.replacesFile ? 0600 : 0666, temporary);
    if (fd < 0 || !output.replacesFile || keepOwnerAndMode(fd, output))
        return fd;
    close(fd);
    unlink(temporary.c_str());
    return -1;
}

bool writeInPlace(const OutputFile& output, const std::string& bytes)
{
    int fd = open(output.name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool written = writeAll(fd, bytes);
    return close(fd) == 0 && written;
}

// An earlier file is written into where no replacement can be made next to it or
// it cannot be renamed over (such as a file mounted onto its name).
bool replaceTarget(const OutputFile& output, const std::string& bytes)
{
    std::string temporary;
    int fd = createReplacement(output, temporary);
    if (fd < 0)
        return output.replacesFile && writeInPlace(output, bytes);
    // Not forced to disk first: that would cost more than the whole conversion, and a failed
    // run, which is what the temporary file guards against, leaves the earlier file anyway.
    bool written = writeAll(fd, bytes);
    written = close(fd) == 0 && written;
    if (written && std::rename(temporary.c_str(), output.target.c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return written && output.replacesFile && writeInPlace(output, bytes);
}

std::optional<OutputFile> prepareNewFile(OutputFile output)
{
    output.target = followLinks(output.name);
    if (fs::path(output.target).filename().empty() || !folderTakesNewFiles(output.target))
        return std::nullopt;
    return output;
}

std::optional<OutputFile> prepareStream(OutputFile output)
{
    // A folder does not open for writing.
    output.way = OutputWay::stream;
    output.stream = openFile(output.name, "wb");
    if (!output.stream)
        return std::nullopt;
    return output;
}

std::optional<OutputFile> prepareExistingFile(OutputFile output, const struct stat& file)
{
    if (!opensForWriting(output.name))
        return std::nullopt;  // renaming would replace a read-only file that writing into it could not
    output.target = followLinks(output.name);
    struct stat target {};
    // An open file under /proc is written into: replaced, it would go on taking
    // its owner's writes under no name. A file with a second name is written
    // into, so that both names show the new content.
    const bool replaceable = lstat(output.target.c_str(), &target) == 0 && S_ISREG(target.st_mode) &&
                             sameFile(target, file) && file.st_nlink == 1;
    output.way = replaceable ? OutputWay::replace : OutputWay::inPlace;
    output.replacesFile = true;
    output.mode = file.st_mode & 07777;
    output.owner = file.st_uid;
    output.group = file.st_gid;
    return output;
}

} // namespace

std::string followLinks(const std::string& name)
{
    std::string path = name;
    for (int i = 0; i < maxLinks; ++i) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)) || namesAnOpenFile(path))
            break;
        fs::path link = fs::read_symlink(path, error);
        if (error)
            break;
        path = link.is_absolute() ? link.string() : (fs::path(folderOf(path)) / link).string();
    }
    return path;
}

std::optional<OutputFile> prepareOutput(const std::string& name)
{
    OutputFile output;
    output.name = name;
    output.target = name;
    struct stat file {};
    if (stat(name.c_str(), &file) != 0)
        return errno == ENOENT ? prepareNewFile(std::move(output)) : std::nullopt;
    if (!S_ISREG(file.st_mode))
        return prepareStream(std::move(output));
    return prepareExistingFile(std::move(output), file);
}

bool commitOutput(OutputFile& output, const std::string& bytes)
{
    switch (output.way) {
    case OutputWay::replace:
        return replaceTarget(output, bytes);
    case OutputWay::inPlace:
        return writeInPlace(output, bytes);
    case OutputWay::stream:
        break;
    }
    bool written = writeStream(output.stream.get(), bytes);
    return std::fclose(output.stream.release()) == 0 && written;
}
