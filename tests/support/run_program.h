// Whole runs of the built programs, as a user runs them from a shell.
#pragma once
#include <string>
#include <vector>

struct RunResult {
    int status = -1; // the exit status; -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

// Runs program with args, standard input fed from `input`, in folder `dir` (empty: the
// current one). A run that hangs is killed after 20 seconds and shows as status -1. A run
// that cannot be set up or waited for throws std::runtime_error, which fails the test.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input = "", const std::string& dir = "");

// As runProgram, with standard input read from a descriptor the caller has open.
RunResult runProgramReading(int input, const std::string& program, const std::vector<std::string>& args,
                            const std::string& dir = "");

// A descriptor that reads `bytes` and then fails with an input-output error, as a failing
// device does. Closed by the destructor.
class FailingInput {
public:
    explicit FailingInput(const std::string& bytes);
    ~FailingInput();
    FailingInput(const FailingInput&) = delete;
    FailingInput& operator=(const FailingInput&) = delete;
    int descriptor() const { return fd_; }

private:
    int fd_ = -1;
    void* pages_ = nullptr;
    long pageSize_ = 0;
};
