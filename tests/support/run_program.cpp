#include "tests/support/run_program.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// errno is read before any string is built, since building one may change it.
std::runtime_error failure(const char* what, const std::string& program = "")
{
    const int error = errno;
    return std::runtime_error(what + program + ": " + std::strerror(error));
}

std::string readWhole(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The three standard streams of one run, as files in a folder of their own. A folder that
// cannot be made fails the run: any other folder may hold files that are not ours.
struct StreamFiles {
    std::string dir;
    StreamFiles()
    {
        char pattern[] = "/tmp/run_program_XXXXXX";
        if (!mkdtemp(pattern))
            throw failure("cannot make a folder for the streams of a run");
        dir = pattern;
    }
    ~StreamFiles()
    {
        for (const char* name : {"in", "out", "err"})
            std::remove(path(name).c_str());
        rmdir(dir.c_str());
    }
    StreamFiles(const StreamFiles&) = delete;
    StreamFiles& operator=(const StreamFiles&) = delete;
    std::string path(const char* name) const { return dir + "/" + name; }
};

// Standard input from the given descriptor, or from the streams' input file when it is -1.
[[noreturn]] void runChild(const std::string& program, const std::vector<std::string>& args,
                           const StreamFiles& streams, const std::string& dir, int input)
{
    int in = input >= 0 ? input : open(streams.path("in").c_str(), O_RDONLY);
    int out = open(streams.path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(streams.path("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The folder is changed before execv, so a relative program path is resolved from dir. Leaving
    // by _exit keeps the child from flushing buffers copied from the parent.
    if (in < 0 || out < 0 || err < 0 || (!dir.empty() && chdir(dir.c_str()) != 0))
        _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // The alarm survives execv and by default ends a program still running after 20 seconds;
    // runWith then reports -1.
    alarm(20);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

RunResult runWith(int input, const std::string& program, const std::vector<std::string>& args,
                  const StreamFiles& streams, const std::string& dir)
{
    pid_t pid = fork();
    if (pid < 0)
        throw failure("cannot start a process for ", program);
    if (pid == 0)
        runChild(program, args, streams, dir, input);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            throw failure("cannot wait for ", program);
    RunResult result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readWhole(streams.path("out"));
    result.err = readWhole(streams.path("err"));
    return result;
}

} // namespace

RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input, const std::string& dir)
{
    StreamFiles streams;
    // The temporary stream is closed at the end of this statement, so the input is complete on
    // disk before the fork.
    std::ofstream(streams.path("in"), std::ios::binary) << input;
    return runWith(-1, program, args, streams, dir);
}

// The child shares the read position of the caller's descriptor, which stays open here for the
// caller to close.
RunResult runProgramReading(int input, const std::string& program, const std::vector<std::string>& args,
                            const std::string& dir)
{
    StreamFiles streams;
    return runWith(input, program, args, streams, dir);
}

// The bytes end a page of this process's memory and the page after it is unmapped; read
// through /proc/self/mem, which keeps this process's memory also once the child has been
// started, they come first and then the read fails.
FailingInput::FailingInput(const std::string& bytes)
{
    pageSize_ = sysconf(_SC_PAGESIZE);
    if (bytes.size() > static_cast<std::size_t>(pageSize_))
        throw std::invalid_argument("more bytes than a page");
    pages_ = mmap(nullptr, 2 * pageSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages_ == MAP_FAILED)
        throw std::runtime_error("mmap failed");
    // The bytes are placed right against the page end: with pages of 4096 bytes, three bytes start
    // at offset 4093.
    char* end = static_cast<char*>(pages_) + pageSize_;
    munmap(end, pageSize_);
    std::memcpy(end - bytes.size(), bytes.data(), bytes.size());
    fd_ = open("/proc/self/mem", O_RDONLY);
    if (fd_ < 0 || lseek(fd_, reinterpret_cast<off_t>(end - bytes.size()), SEEK_SET) < 0)
        throw std::runtime_error("cannot read this process's memory");
}

FailingInput::~FailingInput()
{
    if (fd_ >= 0)
        close(fd_);
    // Only the first page is left to release, as the constructor gave back the second.
    munmap(pages_, pageSize_);
}
