// Figures of the checker's speed, printed, never asserted:
//   checker_bench                       per-line check time on generated programs
//   checker_bench VELLISK PELQUANE      also whole runs, one process per program, against
//                                       zmakebas (a tokeniser of another machine's BASIC)
#include "run_state/parser_status.h"
#include "checker/source_checker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// posix_spawnp takes the child's environment explicitly; passing this one gives the tools the same
// environment as the benchmark.
extern char** environ;

namespace {

// Sound lines of every statement family; "%" stands for a line number of the program.
const char* const families[] = {
    "let a=b*2+c/3-int(d)", "x$=left$(y$,2)+mid$(\"abc\",2,1)+chr$(65)", "for i=1 to n step 2:s=s+a(i):next i",
    "a(1,2)=b(3)*-c+not d", "if a>1 and b<2 then % else %", "if x$=\"y\" then k=k+1:goto %",
    "on k+1 gosub %,%,%", "on error goto %", "gosub %:return", "resume next", "restore %:run %", "on x goto %,%",
    "z=abs(sin(a)*cos(b))+sqr(abs(s))", "b$=string$(3,\"x\")+hex$(255)+oct$(8)+str$(1)",
    "a=val(\"12\")+asc(b$)+len(c$)", "a=rnd(1)+fre(0)+pos(0)+csrlin+stick(0)+strig(0)",
    "data 1,2,\"ab\",&hff,-3", "read a,b$,c(1)", "print a;b$,tab(3);spc(2)", "input \"q\";a,b$",
    "dim a(10),b$(3,3)", "def fn f(x)=x*2", "print #-1,a", "input #-1,a$", "poke &hfa00,peek(&hfa01)",
    "open \"f\" for input as #1", "field #1,10 as a$", "lset a$=b$", "get #1,2", "erase a(1),b(1)",
    "screen 2,2,2", "color 1,2,3", "line (0,0)-(10,10),1,bf", "pset (a,b),3", "circle (100,100),50,1",
    "paint (10,10),1,2", "locate 1,2", "cls", "play \"o4t120l8v15c+d-e#\"", "talk \"f1konitiwa.\"",
    "sound 1,2", "bgm 1", "width 40,20", "console 0,24,0", "palet 1,2", "get @ step(0,0)-step(15,15),ab",
    "kanji (0,0),1,a$", "cload \"a\"", "csave \"b\"", "bload \"c\",&h100", "bsave \"d\",&h100,&h200",
    "exec &h100", "list 10-20", "delete 10-20", "renum 100,10", "rem a remark:goto 9", "' note",
    "out &h10,1", "wait &h10,1", "files", "kill \"x\"", "name \"a\" as \"b\"", "key 1,\"list\"",
    "tron:troff", "end",
};

// Builds a program of lines numbered 10, 20, up to lines * 10, each with a body drawn from the
// families. Equal arguments give equal text, because the sequence of mt19937 is fixed by the
// standard and is reduced with a plain remainder rather than a library distribution.
std::string generateProgram(int lines, unsigned seed)
{
    std::mt19937 rng(seed);
    const int forms = sizeof families / sizeof families[0];
    std::string text;
    for (int n = 1; n <= lines; ++n) {
        std::string body = families[rng() % forms];
        // Each "%" gets a target of its own, and the digits put in contain no "%", so the search
        // ends. The target is a line that exists: with 200 lines, 1 + rng() % 200 lies in 1 to
        // 200, giving 10 to 2000.
        for (std::string::size_type at; (at = body.find('%')) != std::string::npos;)
            body.replace(at, 1, std::to_string((1 + rng() % lines) * 10));
        text += std::to_string(n * 10) + " " + body + "\n";
    }
    return text;
}

// Widens character by character without decoding, which is right only for ASCII; the families
// contain nothing else.
std::wstring widened(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// The steady clock does not jump when the system time is set, so a difference cannot turn
// negative.
double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of several checks of the whole text, per line.
double microsecondsPerLine(int lines, int rounds)
{
    const std::string program = generateProgram(lines, 1);
    const std::wstring text = widened(program);
    const SourceChecker checker;
    // Larger than any real round, so the first round replaces it.
    double best = 1e9;
    std::size_t errors = 0;
    for (int r = 0; r < rounds; ++r) {
        // A fresh status for each round keeps the errors of one check out of the next, and it is
        // built before the clock starts so that its construction is not measured.
        ParserStatus status;
        const auto start = std::chrono::steady_clock::now();
        checker.check(text, status);
        best = std::min(best, secondsSince(start));
        errors = status.errors.size();
    }
    // Errors would mean that the timing covers error handling rather than sound lines. The program
    // is kept on disk for a look, and the figure is still returned.
    if (errors) {
        const std::string name = "/tmp/checker_bench_" + std::to_string(lines) + ".bas";
        std::ofstream(name, std::ios::binary) << program;
        std::printf("  (%zu errors in the generated program %s: it should have none)\n", errors, name.c_str());
    }
    // Seconds for the whole text become microseconds per line: 0.02 s for 20000 lines gives 1 us.
    return best * 1e6 / lines;
}

// Runs the command with its output thrown away; the CPU time it took, in seconds.
double runQuietly(const std::vector<std::string>& command)
{
    // These pointers lead into the strings of the command, which must stay alive and unchanged
    // until the spawn; the cast is there only because the argv type lacks const.
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    // The argument list of a new process ends at a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    double cpu = 0;
    // The p variant searches PATH for a name without a slash, which is how plain "zmakebas" is
    // found.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        struct rusage usage {};
        // wait4 reports the usage of this one child, whereas getrusage for children would add up
        // those already waited for.
        wait4(pid, &status, 0, &usage);
        // User and system time are added, whole seconds and microseconds apart: 1 s and 0 s with
        // 250000 us and 50000 us give 1.3 s.
        cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    }
    posix_spawn_file_actions_destroy(&actions);
    return cpu;
}

using Command = std::vector<std::string> (*)(const std::string& program, const std::string& tool);

// A program under comparison and its best figures. Both times cover a whole round over all
// programs, not a single run; printRatios does the division.
struct Tool {
    const char* name;
    std::string path;
    Command command;
    double wall = 1e9; // the best round
    double cpu = 1e9;
};

// Rounds of one process per program and tool, the tools taking turns within each round so that
// a change in the machine's load meets them all alike; each tool keeps its best round.
void timeRounds(const std::vector<std::string>& programs, std::vector<Tool>& tools, int rounds)
{
    for (int round = 0; round < rounds; ++round)
        for (Tool& tool : tools) {
            double cpu = 0;
            const auto start = std::chrono::steady_clock::now();
            for (const std::string& program : programs)
                cpu += runQuietly(tool.command(program, tool.path));
            // Wall and CPU time are minimised separately, so the two figures may come from
            // different rounds. The wall time includes starting each process and waiting for it.
            tool.wall = std::min(tool.wall, secondsSince(start));
            tool.cpu = std::min(tool.cpu, cpu);
        }
}

std::vector<std::string> velliskRun(const std::string& program, const std::string& tool) { return {tool, program}; }
std::vector<std::string> pelquaneRun(const std::string& program, const std::string& tool)
{
    // The second path is the program's name with a suffix, so it lies in the temporary folder and
    // goes when that is removed.
    return {tool, program, program + ".p6", "bench"};
}
std::vector<std::string> zmakebasRun(const std::string& program, const std::string& tool)
{
    return {tool, "-o", program + ".tap", program};
}

void printRatios(const std::vector<Tool>& tools, int runs)
{
    // The first tool is the yardstick and shows 1.00 x, so the list must not be empty and its
    // order matters. A tool taking 0.5 s for 100 runs prints 5.00 ms a run.
    const Tool& peer = tools.front();
    for (const Tool& tool : tools)
        std::printf("  %-9s %6.2f ms a run (%.2f x), CPU %5.2f ms (%.2f x)\n", tool.name, tool.wall * 1e3 / runs,
                    tool.wall / peer.wall, tool.cpu * 1e3 / runs, tool.cpu / peer.cpu);
}

void compareWholeRuns(const std::string& vellisk, const std::string& pelquane)
{
    // mkdtemp writes the unique name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/checker_bench_XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return;
    }
    const int count = 100;
    std::vector<std::string> programs;
    for (int k = 0; k < count; ++k) {
        programs.push_back(std::string(folder) + "/program" + std::to_string(k) + ".bas");
        // The seeds 100 to 199 give each file its own program, the same ones on every run. The
        // stream is a temporary that closes at the end of the statement, so the file is complete
        // before a tool reads it.
        std::ofstream(programs.back(), std::ios::binary) << generateProgram(200, 100 + k);
    }
    const std::string oneLine = std::string(folder) + "/one.bas";
    std::ofstream(oneLine, std::ios::binary) << "10 print \"hello\"\n";

    std::vector<Tool> tools = {{"zmakebas", "zmakebas", zmakebasRun},
                               {"Vellisk", vellisk, velliskRun},
                               {"Pelquane", pelquane, pelquaneRun}};
    timeRounds(programs, tools, 7);
    std::printf("whole runs, %d programs of 200 lines, one process each (best of 7 rounds):\n", count);
    printRatios(tools, count);

    // Takes the first two entries, zmakebas and Vellisk; reordering the list above would change
    // which tools are measured here.
    std::vector<Tool> oneLineTools(tools.begin(), tools.begin() + 2);
    // The copies carry the best times of the long programs, which would otherwise compete with the
    // new rounds.
    for (Tool& tool : oneLineTools)
        tool.wall = tool.cpu = 1e9;
    // The same path 100 times: with hardly anything to process, the time is mostly that of
    // starting and ending the process. The count must match the divisor given to printRatios.
    timeRounds(std::vector<std::string>(100, oneLine), oneLineTools, 7);
    std::printf("a one-line program, 100 runs (best of 7 rounds):\n");
    printRatios(oneLineTools, 100);
    const std::string cleanup = std::string("rm -rf ") + folder;
    if (std::system(cleanup.c_str()) != 0)
        std::printf("could not remove %s\n", folder);
}

} // namespace

int main(int argc, char** argv)
{
    std::printf("check, per line (best of several whole checks):\n");
    std::printf("  1000 lines: %.2f us\n", microsecondsPerLine(1000, 20));
    std::printf("  20000 lines: %.2f us\n", microsecondsPerLine(20000, 3));
    // Exactly two paths are needed; with any other number of arguments only the per-line figures
    // are printed.
    if (argc == 3)
        compareWholeRuns(argv[1], argv[2]);
    return 0;
}
