// Inputs read whole, and whether two names are one file: each kind of input, and the names
// that must count as one file so that no program writes over what it reads.
#include "files/file_identity.h"
#include "files/input_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Folder {
    fs::path root;
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "input-file-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a scratch folder");
        root = pattern;
    }
    ~Folder() { fs::remove_all(root); }
    std::string file(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(root / name, std::ios::binary) << bytes;
        return (root / name).string();
    }
    std::string path(const std::string& name) const { return (root / name).string(); }
};

TEST(InputFile, EachKindOfInput)
{
    Folder folder;
    const std::string large(200000, 'x');  // more than one read
    fs::create_directory(folder.path("dir"));
    struct Case {
        const char* what;
        std::string name;
        InputProblem problem;
        std::string bytes;
    } cases[] = {
        {"a file", folder.file("a", "10 PRINT\r\n"), InputProblem::none, "10 PRINT\r\n"},
        {"an empty file", folder.file("empty", ""), InputProblem::none, ""},
        {"a large file", folder.file("large", large), InputProblem::none, large},
        {"a link to a file", folder.path("link"), InputProblem::none, "10 PRINT\r\n"},
        {"a missing file", folder.path("missing"), InputProblem::cannotOpen, ""},
        {"a folder", folder.path("dir"), InputProblem::directory, ""},
        // Reading this process's memory from address 0 fails at once.
        {"a file whose read fails", "/proc/self/mem", InputProblem::readError, ""},
    };
    fs::create_symlink(folder.path("a"), folder.path("link"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WholeInput input = readWholeFile(c.name);
        EXPECT_EQ(input.problem, c.problem);
        EXPECT_EQ(input.bytes, c.bytes);
    }
}

TEST(InputFile, PipeIsReadToItsEnd)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string bytes = "10 A=1\n20 GOTO 10\n";
    ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(ends[1]);
    const WholeInput input = readWholeFile("/proc/self/fd/" + std::to_string(ends[0]));
    close(ends[0]);
    EXPECT_EQ(input.problem, InputProblem::none);
    EXPECT_EQ(input.bytes, bytes);
}

TEST(FileIdentity, NamesOfOneFile)
{
    Folder folder;
    const std::string a = folder.file("a", "a");
    const std::string b = folder.file("b", "b");
    ASSERT_EQ(link(a.c_str(), folder.path("hard").c_str()), 0);
    fs::create_symlink(a, folder.path("soft"));
    fs::create_symlink(folder.path("new"), folder.path("dangling"));
    struct Case {
        const char* what;
        std::string first;
        std::string second;
        bool same;     // isSameFile
        bool oneFile;  // namesOneFile
    } cases[] = {
        {"one name", a, a, true, true},
        {"two files", a, b, false, false},
        {"another path", a, folder.path("./a"), true, true},
        {"a second name", a, folder.path("hard"), true, true},
        {"a link", folder.path("soft"), a, true, true},
        {"one missing name", folder.path("missing"), folder.path("missing"), true, true},
        {"two missing names", folder.path("missing"), folder.path("other"), false, false},
        {"a link to where a file is not yet", folder.path("dangling"), folder.path("new"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isSameFile(c.first, c.second), c.same);
        EXPECT_EQ(namesOneFile(c.first, c.second), c.oneFile);
    }
}

} // namespace
