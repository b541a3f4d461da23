/*
 * Checks early that an output name can be written, and later writes all the bytes in the way
 * chosen then. prepareOutput follows links, looks at what stands at the target and fills an
 * OutputFile with the way, mode and owner, or with a stream that is already open; commitOutput
 * acts on that record. The preparation must therefore come first, and the way it chose is not
 * reconsidered at commit.
 */
#include "tapeconv/output_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up.
constexpr int maxLinks = 40;

std::string folderOf(const std::string& name)
{
    std::string folder = fs::path(name).parent_path().string();
    // A bare name such as "out.quelt" has an empty parent path; "." makes it the current
    // directory.
    return folder.empty() ? "." : folder;
}

bool folderTakesNewFiles(const std::string& name)
{
    return access(folderOf(name).c_str(), W_OK | X_OK) == 0;
}

// What a file created by fopen gets.
mode_t newFileMode()
{
    // umask reports the mask only by setting a new one, so it is zero for a moment and then put
    // back. A mask of 022 gives 0666 & ~022 = 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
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
        // A signal that arrived before any byte was taken just repeats the call; a partial write
        // continues after the bytes already taken.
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

bool replaceTarget(const OutputFile& output, const std::string& bytes)
{
    // The temporary file sits beside the target because rename cannot cross file systems.
    std::string temporary = folderOf(output.target) + "/.tambrel-XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    // The owner is changed before the mode is set, since fchown can clear the set-user-ID and
    // set-group-ID bits that fchmod then puts back.
    if (output.replacesFile && (output.owner != geteuid() || output.group != getegid()))
        (void)!fchown(fd, output.owner, output.group);  // kept where the system lets us
    bool written = writeAll(fd, bytes) && fchmod(fd, output.mode) == 0 && fsync(fd) == 0;
    // close stands on the left so that the descriptor is closed even when the writing failed.
    written = close(fd) == 0 && written;
    written = written && std::rename(temporary.c_str(), output.target.c_str()) == 0;
    if (!written)
        unlink(temporary.c_str());
    return written;
}

} // namespace

FileHandle openFile(const std::string& name, const char* mode)
{
    return FileHandle(std::fopen(name.c_str(), mode), &std::fclose);
}

std::string followLinks(const std::string& name)
{
    std::string path = name;
    for (int i = 0; i < maxLinks; ++i) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            break;
        fs::path link = fs::read_symlink(path, error);
        if (error)
            break;
        // A relative link counts from the folder that holds the link: "data/out" leading to "../x"
        // becomes "data/../x".
        path = link.is_absolute() ? link.string() : (fs::path(folderOf(path)) / link).string();
    }
    return path;
}

bool namesOneFile(const std::string& a, const std::string& b)
{
    std::string targetA = followLinks(a);
    std::string targetB = followLinks(b);
    std::error_code error;
    if (fs::equivalent(targetA, targetB, error))
        return true;
    // One of them is not there yet: compare where they lead.
    std::error_code errorA;
    std::error_code errorB;
    // Normalising is purely textual, so "./a.quelt" and "b/../a.quelt" compare equal without
    // either file existing.
    fs::path pathA = fs::absolute(targetA, errorA).lexically_normal();
    fs::path pathB = fs::absolute(targetB, errorB).lexically_normal();
    return !errorA && !errorB && pathA == pathB;
}

std::optional<OutputFile> prepareOutput(const std::string& name)
{
    OutputFile output;
    output.target = followLinks(name);
    struct stat status {};
    if (stat(output.target.c_str(), &status) != 0) {
        // ENOENT also comes from a missing folder, which then fails the access test.
        if (errno != ENOENT || !folderTakesNewFiles(output.target))
            return std::nullopt;
        output.mode = newFileMode();
        return output;
    }
    if (!S_ISREG(status.st_mode)) {
        // A folder does not open for writing; a device or a pipe is opened as before.
        output.way = OutputWay::stream;
        output.stream = openFile(output.target, "wb");
        if (!output.stream)
            return std::nullopt;
        return output;
    }
    if (!opensForWriting(output.target))
        return std::nullopt;
    output.way = folderTakesNewFiles(output.target) ? OutputWay::replace : OutputWay::inPlace;
    // Drops the file type bits: 0100644 & 07777 = 0644.
    output.mode = status.st_mode & 07777;
    output.replacesFile = true;
    output.owner = status.st_uid;
    output.group = status.st_gid;
    return output;
}

bool commitOutput(OutputFile& output, const std::string& bytes)
{
    switch (output.way) {
    case OutputWay::replace:
        return replaceTarget(output, bytes);
    case OutputWay::inPlace: {
        FileHandle file = openFile(output.target, "wb");
        // release hands the stream to fclose, so a write error reported only on closing still
        // counts; if writeStream fails, the handle closes the file itself.
        return file && writeStream(file.get(), bytes) && std::fclose(file.release()) == 0;
    }
    case OutputWay::stream:
        break;
    }
    bool written = writeStream(output.stream.get(), bytes);
    return std::fclose(output.stream.release()) == 0 && written;
}
