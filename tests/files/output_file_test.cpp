// The output file over every kind of target: what is refused, what an output
// that is never committed leaves (nothing changed), and where the content goes.
#include "files/output_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <map>
#include <sstream>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Serves as the user id and also as the group id of the ordinary user.
constexpr uid_t nobody = 65534;
constexpr uid_t stranger = 4242;  // an owner and a group the ordinary user is not

// The cases run as an ordinary user: the superuser may write where others may
// not. The superuser can come back, as its saved user stays.
bool runsAsSuperuser() { return geteuid() == 0; }

// Gives up the superuser's rights for the length of a scope and takes them back at its end. It
// does nothing when the tests already run as an ordinary user.
struct AsOrdinaryUser {
    // Kept from before the switch, because the destructor cannot ask again: by then the effective
    // user is no longer 0.
    bool switched = runsAsSuperuser();
    std::vector<gid_t> groups;
    AsOrdinaryUser()
    {
        if (!switched)
            return;
        // With a size of 0, getgroups only returns how many groups there are; the second call
        // fills the list that the destructor puts back.
        groups.resize(static_cast<std::size_t>(getgroups(0, nullptr)));
        getgroups(static_cast<int>(groups.size()), groups.data());
        // The order matters: groups first, then the group id, the user id last, since changing the
        // user id takes away the right to change the other two. The extra groups are emptied
        // because they could still open files to the ordinary user.
        EXPECT_EQ(setgroups(0, nullptr), 0);
        EXPECT_EQ(setresgid(nobody, nobody, 0), 0);
        // The real and effective ids change, and the saved id stays 0. That 0 is what allows the
        // destructor to return to the superuser.
        EXPECT_EQ(setresuid(nobody, nobody, 0), 0);
    }
    ~AsOrdinaryUser()
    {
        if (!switched)
            return;
        // The user id comes back first, as the two calls after it need the superuser's rights.
        EXPECT_EQ(setresuid(0, 0, 0), 0);
        EXPECT_EQ(setresgid(0, 0, 0), 0);
        EXPECT_EQ(setgroups(groups.size(), groups.data()), 0);
    }
};

// The answer is the same inside and outside an AsOrdinaryUser scope: outside, the superuser gets
// the constant; inside, geteuid already returns 65534.
uid_t ordinaryUser() { return runsAsSuperuser() ? nobody : geteuid(); }
gid_t ordinaryGroup() { return runsAsSuperuser() ? nobody : getegid(); }

// A file that cannot be opened gives an empty string and no error, so a comparison with expected
// content is what reveals it.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// A fresh folder of the ordinary user; everything made in it is that user's.
struct Folder {
    std::string root;
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "output-file-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs a string of its own.
        // The folder gets mode 0700, which would shut out the ordinary user if it were not given
        // to that user below.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a scratch folder");
        root = pattern;
        give(root);
    }
    ~Folder()
    {
        // A case may have closed a folder with mode 0555, and an ordinary user could not remove
        // the files in it. Links are passed over because chmod would act on what they lead to.
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (!entry.is_symlink() && entry.is_directory())
                chmod(entry.path().c_str(), 0755);
        fs::remove_all(root);
    }
    // A copy would remove the same folder a second time.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::string path(const std::string& name) const { return root + "/" + name; }
    // Only the superuser needs to hand files over; for anyone else they already have the right
    // owner. lchown changes a link itself, so a link that leads nowhere can be given as well.
    void give(const std::string& path, uid_t owner = ordinaryUser(), gid_t group = ordinaryGroup()) const
    {
        if (runsAsSuperuser()) {
            EXPECT_EQ(lchown(path.c_str(), owner, group), 0) << path;
        }
    }
    void file(const std::string& name, const std::string& content, mode_t mode = 0644) const
    {
        // The unnamed stream is closed at the end of this statement, so the content is written
        // before the mode changes. The chmod sets the exact mode, which creation alone would not
        // do because of the umask.
        std::ofstream(path(name), std::ios::binary) << content;
        chmod(path(name).c_str(), mode);
        give(path(name));
    }
    void folder(const std::string& name, mode_t mode = 0755) const
    {
        fs::create_directory(path(name));
        chmod(path(name).c_str(), mode);
        give(path(name));
    }
    void link(const std::string& name, const std::string& to) const
    {
        // The target is stored as written, so a relative one counts from the folder that holds the
        // link, not from the current folder.
        fs::create_symlink(to, path(name));
        give(path(name));
    }
};

// Names relative to the folder, so that an empty name or one without a folder
// would stand for a file there.
struct InFolder {
    // Initialised before the constructor body changes the folder, so it holds the one to return
    // to.
    std::string before = fs::current_path().string();
    explicit InFolder(const Folder& folder) { fs::current_path(folder.root); }
    ~InFolder() { fs::current_path(before); }
};

// Every name under the folder with its kind, mode, owner, links and content.
std::map<std::string, std::string> snapshot(const Folder& folder)
{
    std::map<std::string, std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder.root)) {
        struct stat info {};
        // lstat describes a link itself, which also works for links to missing names and to
        // themselves.
        lstat(entry.path().c_str(), &info);
        std::ostringstream what;
        what << std::oct << (info.st_mode & 07777) << std::dec << " " << info.st_uid << ":" << info.st_gid << " x"
             << info.st_nlink;
        if (S_ISLNK(info.st_mode))
            what << " -> " << fs::read_symlink(entry.path()).string();
        else if (S_ISREG(info.st_mode))
            what << " '" << readFile(entry.path()) << "'";
        else if (S_ISFIFO(info.st_mode))
            what << " pipe";
        names[entry.path().lexically_relative(folder.root).string()] = what.str();
    }
    return names;
}

// The umask can be read only by setting it, so it is set to 0 and put back at once. With a mask of
// 022 the result is 0666 & ~022 = 0644.
mode_t newFileMode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

struct Stat {
    mode_t mode;
    uid_t owner;
    gid_t group;
};

Stat statOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    // The mask drops the bits for the kind of file, so that the mode compares directly with a
    // value such as 0640.
    return {info.st_mode & 07777, info.st_uid, info.st_gid};
}

struct TargetCase {
    const char* what;
    // Runs with the caller's full rights, before the switch to the ordinary user, so it can give
    // files to other owners.
    std::function<std::string(const Folder&)> make;  // lays out the folder, gives the output's name
    // Whether prepareOutput must accept the name. When false, the case ends after the check that
    // nothing changed.
    bool prepared;
    // Where the content lands, with which mode and owner; every other name stays as it was.
    std::vector<std::string> holders;
    mode_t mode;                       // 0: what a new file gets here
    bool needsSuperuser = false;       // to give a file to another owner or group
    uid_t owner = 0;                   // 0: the ordinary user
    gid_t group = 0;
};

const std::string earlier = "earlier";
const std::string content = "the new content";
// 255 bytes is the usual limit for one file name on Linux, so the row that adds one more "n" goes
// just past it.
const std::string longName(255, 'n');

const TargetCase targetCases[] = {
    {"a new name", [](const Folder&) { return std::string("out"); }, true, {"out"}, 0},
    {"an earlier file keeps its mode",
     [](const Folder& f) { f.file("out", earlier, 0604); return std::string("out"); }, true, {"out"}, 0604},
    {"a read-only file is refused",
     [](const Folder& f) { f.file("out", earlier, 0444); return std::string("out"); }, false, {}, 0},
    {"a missing folder is refused", [](const Folder&) { return std::string("missing/out"); }, false, {}, 0},
    {"a folder is refused", [](const Folder& f) { f.folder("out"); return std::string("out"); }, false, {}, 0},
    {"a name without a file name is refused", [](const Folder&) { return std::string("out/"); }, false, {}, 0},
    {"an empty name is refused", [](const Folder&) { return std::string(); }, false, {}, 0},
    {"a name too long is refused", [](const Folder&) { return longName + "n"; }, false, {}, 0},
    {"the longest name, whose temporary name must still fit",
     [](const Folder& f) { f.file(longName, earlier, 0640); return longName; }, true, {longName}, 0640},
    {"a link stays a link and what it leads to is replaced",
     [](const Folder& f) {
         f.folder("elsewhere");
         f.file("elsewhere/real", earlier, 0600);
         // The holder in this row is the file behind the link. "out" is not listed, so the
         // snapshots must show it as the same link as before.
         f.link("out", "elsewhere/real");
         return std::string("out");
     },
     true, {"elsewhere/real"}, 0600},
    {"a link to a name not yet taken",
     [](const Folder& f) {
         f.folder("elsewhere");
         f.link("out", "elsewhere/new");
         return std::string("out");
     },
     true, {"elsewhere/new"}, 0},
    {"a link into a missing folder is refused",
     [](const Folder& f) { f.link("out", "missing/new"); return std::string("out"); }, false, {}, 0},
    {"a link to itself is refused", [](const Folder& f) { f.link("out", "out"); return std::string("out"); },
     false, {}, 0},
    {"both names of a file with two show the new content",
     [](const Folder& f) {
         f.file("out", earlier, 0640);
         // Both names are holders: if a new file merely took the place of "out", "other" would
         // still show the earlier content.
         link(f.path("out").c_str(), f.path("other").c_str());
         return std::string("out");
     },
     true, {"out", "other"}, 0640},
    {"a folder that takes no new file still lets its file be written",
     [](const Folder& f) {
         f.folder("closed");
         // The file is made while the folder still accepts new names; only then is the folder
         // closed. Replacing the file through a temporary one beside it is impossible here, but
         // its own mode lets the owner write into it.
         f.file("closed/out", earlier, 0600);
         chmod(f.path("closed").c_str(), 0555);
         return std::string("closed/out");
     },
     true, {"closed/out"}, 0600},
    {"a folder that takes no new file refuses a new name",
     [](const Folder& f) {
         f.folder("closed", 0555);
         return std::string("closed/out");
     },
     false, {}, 0},
    {"a file of another owner stays that owner's",
     [](const Folder& f) {
         f.file("out", earlier, 0666);
         // Overrides the owner that file() has just set. Mode 0666 is what still lets the ordinary
         // user write, and that user could not give a newly made file to the stranger.
         f.give(f.path("out"), stranger, stranger);
         return std::string("out");
     },
     true, {"out"}, 0666, true, stranger, stranger},
    {"a file of a group of which the user is not a member keeps its group",
     [](const Folder& f) {
         f.file("out", earlier, 0664);
         // The user owns the file and may write it, but a new file made by this user could not be
         // given the stranger's group.
         f.give(f.path("out"), ordinaryUser(), stranger);
         return std::string("out");
     },
     true, {"out"}, 0664, true, 0, stranger},
    {"a device", [](const Folder&) { return std::string("/dev/null"); }, true, {}, 0},
};

// Each case goes through two rounds on the same folder: one that prepares and drops the output,
// and one that commits it. Layout and snapshots use the caller's rights; only the calls under test
// run as the ordinary user.
TEST(OutputFile, EachKindOfTarget)
{
    for (const TargetCase& c : targetCases) {
        SCOPED_TRACE(c.what);
        if (c.needsSuperuser && !runsAsSuperuser())
            continue;
        Folder folder;
        const std::string name = c.make(folder);
        // Declared after the folder and therefore destroyed before it, so the current folder is
        // restored before the scratch folder is removed.
        InFolder here(folder);
        const std::map<std::string, std::string> before = snapshot(folder);
        {
            AsOrdinaryUser user;
            // The returned output is a temporary that dies at the end of this statement, which is
            // how the uncommitted case comes about.
            EXPECT_EQ(prepareOutput(name).has_value(), c.prepared);
        }
        // Refused, or never committed: nothing has changed.
        EXPECT_EQ(snapshot(folder), before);
        if (!c.prepared)
            continue;
        {
            AsOrdinaryUser user;
            std::optional<OutputFile> output = prepareOutput(name);
            ASSERT_TRUE(output);
            EXPECT_TRUE(commitOutput(*output, content));
        }
        std::map<std::string, std::string> after = snapshot(folder);
        for (const std::string& holder : c.holders) {
            SCOPED_TRACE(holder);
            // Read back outside the AsOrdinaryUser scope, so the superuser can read a file of any
            // mode or owner.
            EXPECT_EQ(readFile(folder.path(holder)), content);
            Stat made = statOf(folder.path(holder));
            EXPECT_EQ(made.mode, c.mode ? c.mode : newFileMode());
            EXPECT_EQ(made.owner, c.owner ? c.owner : ordinaryUser());
            EXPECT_EQ(made.group, c.group ? c.group : ordinaryGroup());
            // Holders are checked one by one here and taken out of both maps, so the final
            // comparison covers the rest. For the link to "elsewhere/real", that leaves
            // "elsewhere" and "out". A new name is missing from the earlier map, where erasing it
            // does nothing.
            after.erase(holder);
        }
        // The name stays what it was, and no temporary file is left.
        std::map<std::string, std::string> untouched = before;
        for (const std::string& holder : c.holders)
            untouched.erase(holder);
        EXPECT_EQ(after, untouched);
    }
}

// A pipe is written through; whoever reads it gets the content at the end.
TEST(OutputFile, PipeIsWrittenThrough)
{
    Folder folder;
    const std::string name = folder.path("pipe");
    ASSERT_EQ(mkfifo(name.c_str(), 0644), 0);
    // Without O_NONBLOCK this open would wait for a writer. With a reader already there, opening
    // the pipe for writing does not have to wait either.
    int reader = open(name.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::optional<OutputFile> output = prepareOutput(name);
    ASSERT_TRUE(output);
    char got[64] = {};
    // The read gives 0 if no writer has the pipe open and -1 if one has but has written nothing.
    // Both are accepted.
    EXPECT_LT(read(reader, got, sizeof got), 1);  // nothing before the end
    EXPECT_TRUE(commitOutput(*output, content));
    EXPECT_EQ(std::string(got, static_cast<std::size_t>(read(reader, got, sizeof got))), content);
    close(reader);
}

// A file open already, named under /proc, is written into rather than
// replaced, so that whoever holds it open sees the content.
TEST(OutputFile, OpenFileUnderProcIsWrittenInto)
{
    Folder folder;
    folder.file("held", earlier);
    int held = open(folder.path("held").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    std::optional<OutputFile> output = prepareOutput("/proc/self/fd/" + std::to_string(held));
    ASSERT_TRUE(output);
    EXPECT_TRUE(commitOutput(*output, content));
    char got[64] = {};
    // The descriptor was opened before the commit and stays with that file. Had a new file been
    // renamed over "held", this read would still give the earlier content.
    EXPECT_EQ(std::string(got, static_cast<std::size_t>(pread(held, got, sizeof got, 0))), content);
    close(held);
}

// Writes beyond a few bytes fail, as on a full disk.
struct FileSizeLimit {
    rlimit before {};
    explicit FileSizeLimit(rlim_t bytes)
    {
        // A write past the limit sends SIGXFSZ, which by default ends the process. Once it is
        // ignored, the write returns an error instead. The signal stays ignored after this object
        // is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        // Only the soft limit is lowered; with the hard limit untouched, an ordinary user can
        // raise it again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }
};

TEST(OutputFile, FailedWriteLeavesAReplacedFileAsItWasAndNoPartialFile)
{
    struct Case {
        const char* what;
        std::function<std::string(const Folder&)> make;
    };
    const Case cases[] = {
        {"a new name", [](const Folder&) { return std::string("out"); }},
        {"an earlier file", [](const Folder& f) { f.file("out", earlier); return std::string("out"); }},
        {"a link to an earlier file",
         [](const Folder& f) {
             f.file("real", earlier);
             f.link("out", "real");
             return std::string("out");
         }},
        {"a link to a name not yet taken", [](const Folder& f) { f.link("out", "new"); return std::string("out"); }},
        {"the longest name", [](const Folder& f) { f.file(longName, earlier); return longName; }},
    };
    // 65536 bytes against a limit of 4096, so the beginning can be written before the failure and
    // there is partial content to clear away.
    const std::string large(64 * 1024, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        // The name is absolute as this test does not change the current folder. The relative link
        // targets still work, since they count from the link's own folder.
        const std::string name = folder.path(c.make(folder));
        const std::map<std::string, std::string> before = snapshot(folder);
        std::optional<OutputFile> output = prepareOutput(name);
        ASSERT_TRUE(output);
        {
            // The limit holds for the whole process, so it is confined to the commit.
            FileSizeLimit limit(4096);
            EXPECT_FALSE(commitOutput(*output, large));
        }
        EXPECT_EQ(snapshot(folder), before);
    }
}

TEST(OutputFile, FailedWriteToADeviceIsReported)
{
    // /dev/full opens like any device and refuses each write for lack of space, so preparing
    // succeeds and only the commit can report the failure.
    std::optional<OutputFile> output = prepareOutput("/dev/full");
    ASSERT_TRUE(output);
    EXPECT_FALSE(commitOutput(*output, content));
}

// A file mounted onto its name cannot be renamed over; it is written into.
TEST(OutputFile, TargetThatCannotBeRenamedOverIsWrittenInto)
{
    Folder folder;
    folder.file("out", earlier);
    folder.file("mounted", "mounted");
    // A bind mount needs an existing target, hence the file "out" made above, and rights that an
    // ordinary user lacks, in which case the test is skipped.
    if (mount(folder.path("mounted").c_str(), folder.path("out").c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "no bind mount here";
    std::optional<OutputFile> output = prepareOutput(folder.path("out"));
    ASSERT_TRUE(output);
    EXPECT_TRUE(commitOutput(*output, content));
    EXPECT_EQ(readFile(folder.path("out")), content);
    // Unmounting uncovers the original "out", which must still have its earlier content, while
    // "mounted" must have received the new one. It also has to come before the folder is removed,
    // as a mount point cannot be deleted.
    umount(folder.path("out").c_str());
    EXPECT_EQ(readFile(folder.path("mounted")), content);
    EXPECT_EQ(readFile(folder.path("out")), earlier);
    // Just "out" and "mounted": no temporary file remains from the attempt.
    EXPECT_EQ(snapshot(folder).size(), 2u);
}

TEST(OutputFile, FollowLinksStopsAtTheFileOrAtAnOpenFileUnderProc)
{
    Folder folder;
    folder.folder("a");
    folder.link("a/second", "../b");
    folder.link("first", "a/second");
    // Two links are followed, the second counted from its own folder "a". The ".." stays in the
    // result as written, and the missing "b" ends the search without an error.
    EXPECT_EQ(followLinks(folder.path("first")), folder.path("a/../b"));
    EXPECT_EQ(followLinks(folder.path("plain")), folder.path("plain"));
    // This name is a link too, but it must come back unchanged, so that the open file itself is
    // written into.
    EXPECT_EQ(followLinks("/proc/self/fd/0"), "/proc/self/fd/0");
}

} // namespace
