// Whole runs: the container replaces its target whole or not at all, and a
// run whose text cannot be written fails.
#include "tambrel_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::set<std::string> namesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

mode_t modeOf(const std::string& path)
{
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// Tambrel under a limit on the size of the files it writes, so that writing a
// large container fails; the transcript goes to /dev/null, away from the limit.
RunResult runWithFileSizeLimit(const TempDir& dir, const std::vector<std::string>& args, const Bytes& input)
{
    std::vector<std::string> shellArgs = {"-c", "trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\" >/dev/null", TAMBREL_PATH};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    return runProgram("/bin/sh", shellArgs, input, dir.root());
}

TEST(TambrelOutputFile, FailedWriteLeavesTheEarlierContainerAndNoPartialFile)
{
    for (bool earlier : {false, true}) {
        SCOPED_TRACE(earlier);
        TempDir dir;
        dir.write("t.raw", repeat('x', 20000));
        if (earlier)
            dir.write("t.quelt", "the earlier container");
        RunResult run = runWithFileSizeLimit(dir, {"-u", "t.raw"}, "0\n1\n\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Tambrel2: 出力ファイルに書き込めません 't.quelt'\n");
        if (earlier) {
            EXPECT_EQ(dir.read("t.quelt"), "the earlier container");
            EXPECT_EQ(namesIn(dir.root()), (std::set<std::string>{"t.raw", "t.quelt"}));
        } else {
            EXPECT_EQ(namesIn(dir.root()), std::set<std::string>{"t.raw"});
        }
    }
    // The same run within the limit writes the container.
    TempDir dir;
    dir.write("t.raw", repeat('x', 200));
    RunResult run = runWithFileSizeLimit(dir, {"-u", "t.raw"}, "0\n1\n\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readContainer(dir.read("t.quelt")).data, repeat('x', 200));
}

TEST(TambrelOutputFile, ContainerTakesThePlaceOfWhatTheNameLeadsTo)
{
    struct Case {
        const char* what;
        std::string earlierFile;  // where an earlier container lies, if anywhere
        mode_t earlierMode;
        std::string link;         // where t.quelt leads, if it is a link
        std::string written;      // the file that receives the container
    };
    const Case cases[] = {
        {"a new file", "", 0, "", "t.quelt"},
        {"an earlier container keeps its mode", "t.quelt", 0640, "", "t.quelt"},
        {"a link to an earlier container stays a link", "other/real.quelt", 0600, "other/real.quelt",
         "other/real.quelt"},
        {"a link to a file not yet there", "", 0, "other/new.quelt", "other/new.quelt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("t.raw", "abc");
        fs::create_directory(dir.path("other"));
        if (!c.earlierFile.empty()) {
            dir.write(c.earlierFile, "earlier");
            fs::permissions(dir.path(c.earlierFile), static_cast<fs::perms>(c.earlierMode));
        }
        if (!c.link.empty())
            fs::create_symlink(c.link, dir.path("t.quelt"));
        RunResult run = runTambrel(dir, {"-u", "t.raw"}, "0\n1\n\n");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(readContainer(dir.read(c.written)).data, "abc");
        EXPECT_EQ(fs::is_symlink(dir.path("t.quelt")), !c.link.empty());
        // A new file gets the mode any new file gets here, as t.raw did.
        EXPECT_EQ(modeOf(dir.path(c.written)), c.earlierFile.empty() ? modeOf(dir.path("t.raw")) : c.earlierMode);
        EXPECT_EQ(namesIn(dir.root()), (std::set<std::string>{"t.raw", "t.quelt", "other"}));
        EXPECT_EQ(namesIn(dir.path("other")).size(), c.written.rfind("other/", 0) == 0 ? 1u : 0u);
    }
}

// Block offsets come from the container itself, not from the position of the
// stream it goes to, which a pipe or a device does not keep.
TEST(TambrelOutputFile, ContainerIntoAPipeOrADeviceHasTrueOffsets)
{
    const Bytes tape = repeat('x', 5000);
    const Bytes answers = "0\n1\n4500\n1\n\n0\n";
    {
        SCOPED_TRACE("a pipe");
        TempDir dir;
        dir.write("t.raw", tape);
        ASSERT_EQ(mkfifo(dir.path("t.quelt").c_str(), 0644), 0);
        // The reader is bounded, also in its open, should Tambrel never open the FIFO.
        const std::string script =
            "timeout 10 sh -c 'cat t.quelt >got' & timeout 10 \"$0\" \"$@\"; s=$?; wait; exit $s";
        RunResult run = runProgram("/bin/sh", {"-c", script, TAMBREL_PATH, "-u", "t.raw"}, answers, dir.root());
        EXPECT_EQ(run.status, 0);
        Container container = readContainer(dir.read("got"));
        ASSERT_TRUE(container.wellFormed);
        ASSERT_EQ(container.blocks.size(), 2u);
        EXPECT_EQ(container.blocks[0].offset, 0u);
        EXPECT_EQ(container.blocks[1].offset, 4500u);
        EXPECT_EQ(container.data, tape);
    }
    {
        SCOPED_TRACE("a device");
        TempDir dir;
        dir.write("t.raw", tape);
        fs::create_symlink("/dev/null", dir.path("t.quelt"));
        RunResult run = runTambrel(dir, {"-u", "t.raw"}, answers);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find("オフセット    :4500(00001194)\n"), std::string::npos);
    }
}

TEST(TambrelOutputFile, TargetInAMissingFolderIsRefusedAsBefore)
{
    TempDir dir;
    dir.write("t.raw", "abc");
    fs::create_symlink("missing/t.quelt", dir.path("t.quelt"));
    RunResult run = runTambrel(dir, {"-u", "t.raw"}, "0\n1\n\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Tambrel2: 出力ファイルが開けません 't.quelt'\n");
    EXPECT_EQ(run.out, bannerAndStart("t.raw") + autoStartPrompt());
    EXPECT_FALSE(fs::exists(dir.path("missing")));
}

RunResult runIntoFullDisk(const TempDir& dir, const std::vector<std::string>& args, const Bytes& input)
{
    std::vector<std::string> shellArgs = {"-c", "exec \"$0\" \"$@\" >/dev/full", TAMBREL_PATH};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    return runProgram("/bin/sh", shellArgs, input, dir.root());
}

TEST(TambrelStandardOutput, UnwritableStandardOutputFailsTheRun)
{
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {"a conversion", {"t.raw"}, 1},
        {"a conversion in UTF-8", {"-u", "t.raw"}, 1},
        {"the version", {"--version"}, 1},
        {"the usage", {}, 1},
        // A refused command line keeps its own failure status.
        {"two file names", {"t.raw", "u.raw"}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("t.raw", "abc");
        dir.write("t.quelt", "the earlier container");
        RunResult run = runIntoFullDisk(dir, c.args, "0\n1\n\n");
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, "Tambrel2: 標準出力に書き込めません\n");
        // The dialogue was never seen: the earlier container stays.
        EXPECT_EQ(dir.read("t.quelt"), "the earlier container");
        EXPECT_EQ(namesIn(dir.root()), (std::set<std::string>{"t.raw", "t.quelt"}));
    }
}

// A container with a second name is written into, so that both names show the
// new one; the dialogue is done before, so that a failed run leaves it as it was.
TEST(TambrelOutputFile, BothNamesOfAContainerWithTwoShowTheNewOne)
{
    TempDir dir;
    dir.write("t.raw", "abc");
    dir.write("t.quelt", "the earlier container");
    fs::create_hard_link(dir.path("t.quelt"), dir.path("second.quelt"));
    RunResult failed = runIntoFullDisk(dir, {"-u", "t.raw"}, "0\n1\n\n");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(dir.read("second.quelt"), "the earlier container");
    RunResult run = runTambrel(dir, {"-u", "t.raw"}, "0\n1\n\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readContainer(dir.read("second.quelt")).data, "abc");
    EXPECT_EQ(dir.read("t.quelt"), dir.read("second.quelt"));
    EXPECT_EQ(fs::hard_link_count(dir.path("t.quelt")), 2u);
    EXPECT_EQ(namesIn(dir.root()), (std::set<std::string>{"t.raw", "t.quelt", "second.quelt"}));
}

} // namespace
