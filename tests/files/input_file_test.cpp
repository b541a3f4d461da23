// Inputs read whole, and whether two names are one file: each kind of input, and the names
// that must count as one file so that no program writes over what it reads.
#include "files/file_identity.h"
#include "files/input_file.h"

#include "tests/support/scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(InputFile, EachKindOfInput)
{
    Scratch folder;
    const auto at = [&folder](const char* name) { return (folder.dir / name).string(); };
    const std::string large(200000, 'x');  // more than one read
    fs::create_directory(folder.dir / "dir");
    struct Case {
        const char* what;
        std::string name;
        InputProblem problem;
        // The expected content. The rows with a problem expect no bytes, so content is checked in
        // those cases too.
        std::string bytes;
    } cases[] = {
        {"a file", folder.file("a", "10 PRINT\r\n").string(), InputProblem::none, "10 PRINT\r\n"},
        {"an empty file", folder.file("empty", "").string(), InputProblem::none, ""},
        {"a large file", folder.file("large", large).string(), InputProblem::none, large},
        {"a link to a file", at("link"), InputProblem::none, "10 PRINT\r\n"},
        {"a missing file", at("missing"), InputProblem::cannotOpen, ""},
        {"a folder", at("dir"), InputProblem::directory, ""},
        // Reading this process's memory from address 0 fails at once.
        {"a file whose read fails", "/proc/self/mem", InputProblem::readError, ""},
    };
    // The table above holds only names, so the link may be made after it, as long as it exists
    // before the loop reads. It leads to "a" and must give the same bytes as the first row.
    fs::create_symlink(folder.dir / "a", folder.dir / "link");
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
    // These 18 bytes fit in the pipe's buffer, so the write returns although nobody reads yet.
    // That lets one thread write first and read afterwards.
    ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    // A reader sees the end of a pipe only once no write end is open. With this one left open the
    // read below would wait forever.
    close(ends[1]);
    // readWholeFile takes a name, and this one under /proc stands for the descriptor of the read
    // end.
    const WholeInput input = readWholeFile("/proc/self/fd/" + std::to_string(ends[0]));
    close(ends[0]);
    EXPECT_EQ(input.problem, InputProblem::none);
    EXPECT_EQ(input.bytes, bytes);
}

TEST(FileIdentity, NamesOfOneFile)
{
    Scratch folder;
    const auto at = [&folder](const char* name) { return (folder.dir / name).string(); };
    const std::string a = folder.file("a", "a").string();
    const std::string b = folder.file("b", "b").string();
    // A hard link: the two names share no text beyond the folder, yet lead to the same file.
    ASSERT_EQ(link(a.c_str(), at("hard").c_str()), 0);
    fs::create_symlink(a, folder.dir / "soft");
    // The name "new" is never created, so this link leads nowhere during the whole test.
    fs::create_symlink(folder.dir / "new", folder.dir / "dangling");
    // The two answers differ only in the last row: no file exists there to compare, so isSameFile
    // says no, while namesOneFile says yes because writing to either name would create the same
    // file.
    struct Case {
        const char* what;
        std::string first;
        std::string second;
        bool same;     // isSameFile
        bool oneFile;  // namesOneFile
    } cases[] = {
        {"one name", a, a, true, true},
        {"two files", a, b, false, false},
        {"another path", a, at("./a"), true, true},
        {"a second name", a, at("hard"), true, true},
        {"a link", at("soft"), a, true, true},
        {"one missing name", at("missing"), at("missing"), true, true},
        {"two missing names", at("missing"), at("other"), false, false},
        {"a link to where a file is not yet", at("dangling"), at("new"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isSameFile(c.first, c.second), c.same);
        EXPECT_EQ(namesOneFile(c.first, c.second), c.oneFile);
    }
}

} // namespace
