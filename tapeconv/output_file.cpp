#include "tapeconv/output_file.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up.
constexpr int maxLinks = 40;

std::string folderOf(const std::string& name)
{
    std::string folder = fs::path(name).parent_path().string();
    return folder.empty() ? "." : folder;
}

} // namespace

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
    fs::path pathA = fs::absolute(targetA, errorA).lexically_normal();
    fs::path pathB = fs::absolute(targetB, errorB).lexically_normal();
    return !errorA && !errorB && pathA == pathB;
}
