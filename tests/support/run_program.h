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
// current one). A run that hangs is killed after 20 seconds and shows as status -1.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input = "", const std::string& dir = "");
