#include "tokeniser/output_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Renaming a new file over the name replaces the file only as writing into it
// would when the name is its only one (no link, no second name) and the
// replacement can be given the file's owner.
bool isReplaceable(const struct stat& info)
{
    return S_ISREG(info.st_mode) && info.st_nlink == 1 && (info.st_uid == geteuid() || geteuid() == 0);
}

bool canOpenForWriting(const std::string& path)
{
    int descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    close(descriptor);
    return true;
}

// A hidden name next to the target, so that the rename stays within one file
// system. It is longer than the target's name, so that a name too long to be
// created fails here too and then in place, with the message it always had.
int createTemporaryFile(const std::string& path, mode_t mode, std::string& temporaryPath)
{
    const std::string::size_type slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = path.substr(folder.size());
    if (name.empty())
        return -1;  // no file name to stand next to: the path names no file
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = folder + "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
        int descriptor = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// The replacement keeps the owner and the permissions of the file it replaces,
// as writing into that file would.
void keepOwnerAndMode(int descriptor, const struct stat& original)
{
    if (fchown(descriptor, original.st_uid, original.st_gid) != 0) {
        // Only the superuser may give a file away; the replacement is then ours.
    }
    fchmod(descriptor, original.st_mode & 07777);
}

bool openInPlace(OutputFile& file, bool exists)
{
    file.descriptor = open(file.path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (exists ? 0 : O_EXCL), 0666);
    if (file.descriptor < 0 && !exists && errno == EEXIST)
        file.descriptor = open(file.path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    else
        file.createdInPlace = file.descriptor >= 0 && !exists;
    return file.descriptor >= 0;
}

bool writeAll(int descriptor, const std::string& content)
{
    std::size_t done = 0;
    while (done < content.size()) {
        ssize_t count = write(descriptor, content.data() + done, content.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// A device or a pipe has nothing to cut off.
bool truncateIfPlain(int descriptor)
{
    struct stat info {};
    if (fstat(descriptor, &info) != 0)
        return false;
    return !S_ISREG(info.st_mode) || ftruncate(descriptor, 0) == 0;
}

bool commitInPlace(OutputFile& file, const std::string& content)
{
    bool written = truncateIfPlain(file.descriptor) && writeAll(file.descriptor, content);
    written = close(file.descriptor) == 0 && written;
    file.descriptor = -1;
    if (!written && file.createdInPlace)
        unlink(file.path.c_str());
    file.createdInPlace = false;
    return written;
}

// Some names cannot be renamed over though they can be written into, such as a
// file mounted onto its name.
bool rewriteInPlace(const std::string& path, const std::string& content)
{
    int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    bool written = writeAll(descriptor, content);
    return close(descriptor) == 0 && written;
}

} // namespace

bool openOutputFile(const std::string& path, OutputFile& file)
{
    file = OutputFile();
    file.path = path;
    struct stat info {};
    const bool exists = lstat(path.c_str(), &info) == 0;
    if (!exists || isReplaceable(info)) {
        // Renaming would replace a read-only file that writing into it could not.
        if (exists && !canOpenForWriting(path))
            return false;
        file.descriptor = createTemporaryFile(path, exists ? 0600 : 0666, file.temporaryPath);
        if (file.descriptor >= 0) {
            if (exists)
                keepOwnerAndMode(file.descriptor, info);
            return true;
        }
        file.temporaryPath.clear();
    }
    return openInPlace(file, exists);
}

bool commitOutputFile(OutputFile& file, const std::string& content)
{
    if (file.temporaryPath.empty())
        return commitInPlace(file, content);
    bool written = writeAll(file.descriptor, content);
    written = close(file.descriptor) == 0 && written;
    file.descriptor = -1;
    const std::string temporaryPath = file.temporaryPath;
    file.temporaryPath.clear();
    if (written && std::rename(temporaryPath.c_str(), file.path.c_str()) == 0)
        return true;
    unlink(temporaryPath.c_str());
    return written && rewriteInPlace(file.path, content);
}

void discardOutputFile(OutputFile& file)
{
    if (file.descriptor >= 0)
        close(file.descriptor);
    file.descriptor = -1;
    if (!file.temporaryPath.empty())
        unlink(file.temporaryPath.c_str());
    if (file.createdInPlace)
        unlink(file.path.c_str());
    file.temporaryPath.clear();
    file.createdInPlace = false;
}
