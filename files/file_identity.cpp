/*
 * Compares two names through the file system, and by their resolved paths where no file exists
 * yet.
 */
#include "files/file_identity.h"

#include "files/output_file.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

bool isSameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    // With an error code, a missing file makes equivalent return false instead of throwing.
    return a == b || fs::equivalent(a, b, error);
}

bool namesOneFile(const std::string& a, const std::string& b)
{
    const std::string targetA = followLinks(a);
    const std::string targetB = followLinks(b);
    std::error_code error;
    if (fs::equivalent(targetA, targetB, error))
        return true;
    std::error_code errorA;
    std::error_code errorB;
    // Works without the file existing: "a.bin" and "./x/../a.bin" both normalise to one path.
    const fs::path pathA = fs::absolute(targetA, errorA).lexically_normal();
    const fs::path pathB = fs::absolute(targetB, errorB).lexically_normal();
    return !errorA && !errorB && pathA == pathB;
}

bool isDirectory(std::FILE* file)
{
    struct stat status {};
    return fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode);
}
