#include "tests/support/run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The three standard streams of one run, as files in a folder of their own.
struct StreamFiles {
    std::string dir;
    StreamFiles()
    {
        char pattern[] = "/tmp/run_program_XXXXXX";
        dir = mkdtemp(pattern) ? pattern : "/tmp";
    }
    ~StreamFiles()
    {
        for (const char* name : {"in", "out", "err"})
            std::remove(path(name).c_str());
        rmdir(dir.c_str());
    }
    std::string path(const char* name) const { return dir + "/" + name; }
};

[[noreturn]] void runChild(const std::string& program, const std::vector<std::string>& args,
                           const StreamFiles& streams, const std::string& dir)
{
    int in = open(streams.path("in").c_str(), O_RDONLY);
    int out = open(streams.path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(streams.path("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || (!dir.empty() && chdir(dir.c_str()) != 0))
        _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    alarm(20);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

} // namespace

RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input, const std::string& dir)
{
    StreamFiles streams;
    std::ofstream(streams.path("in"), std::ios::binary) << input;
    pid_t pid = fork();
    if (pid == 0)
        runChild(program, args, streams, dir);
    int status = 0;
    waitpid(pid, &status, 0);
    RunResult result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readWhole(streams.path("out"));
    result.err = readWhole(streams.path("err"));
    return result;
}
