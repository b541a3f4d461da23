/*
 * Answers both questions from POSIX file status, comparing device and inode numbers because one
 * file can have several names.
 */
#include "tokeniser/file_identity.h"

#include <sys/stat.h>

bool isSameFile(std::FILE* input, const std::string& path)
{
    struct stat in {};
    struct stat out {};
    // An output that does not exist yet makes stat fail, which counts as a different file.
    if (fstat(fileno(input), &in) != 0 || stat(path.c_str(), &out) != 0)
        return false;
    return in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

bool isDirectory(std::FILE* file)
{
    struct stat info {};
    return fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode);
}
