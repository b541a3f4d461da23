// Figures of the checker's speed, printed, never asserted:
//   checker_bench                       per-line check time on generated programs
//   checker_bench VELLISK PELQUANE      also whole runs, one process per program, against
//                                       zmakebas (a tokeniser of another machine's BASIC)
#include "checker/parser_status.h"
#include "checker/source_checker.h"

#include <fcntl.h>
#include <spawn.h>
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

std::string generateProgram(int lines, unsigned seed)
{
    std::mt19937 rng(seed);
    const int forms = sizeof families / sizeof families[0];
    std::string text;
    for (int n = 1; n <= lines; ++n) {
        std::string body = families[rng() % forms];
        for (std::string::size_type at; (at = body.find('%')) != std::string::npos;)
            body.replace(at, 1, std::to_string((1 + rng() % lines) * 10));
        text += std::to_string(n * 10) + " " + body + "\n";
    }
    return text;
}

std::wstring widened(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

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
    double best = 1e9;
    std::size_t errors = 0;
    for (int r = 0; r < rounds; ++r) {
        ParserStatus status;
        const auto start = std::chrono::steady_clock::now();
        checker.check(text, status);
        best = std::min(best, secondsSince(start));
        errors = status.errors.size();
    }
    if (errors) {
        const std::string name = "/tmp/checker_bench_" + std::to_string(lines) + ".bas";
        std::ofstream(name, std::ios::binary) << program;
        std::printf("  (%zu errors in the generated program %s: it should have none)\n", errors, name.c_str());
    }
    return best * 1e6 / lines;
}

int runQuietly(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

// The best of several rounds of one process per program.
double secondsForAll(const std::vector<std::string>& programs,
                     std::vector<std::string> (*command)(const std::string& program, const std::string& tool),
                     const std::string& tool)
{
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& program : programs)
            runQuietly(command(program, tool));
        best = std::min(best, secondsSince(start));
    }
    return best;
}

std::vector<std::string> velliskRun(const std::string& program, const std::string& tool) { return {tool, program}; }
std::vector<std::string> pelquaneRun(const std::string& program, const std::string& tool)
{
    return {tool, program, program + ".p6", "bench"};
}
std::vector<std::string> zmakebasRun(const std::string& program, const std::string& tool)
{
    return {tool, "-o", program + ".tap", program};
}

void compareWholeRuns(const std::string& vellisk, const std::string& pelquane)
{
    char folder[] = "/tmp/checker_bench_XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return;
    }
    const int count = 100;
    std::vector<std::string> programs;
    for (int k = 0; k < count; ++k) {
        programs.push_back(std::string(folder) + "/program" + std::to_string(k) + ".bas");
        std::ofstream(programs.back(), std::ios::binary) << generateProgram(200, 100 + k);
    }
    const std::vector<std::string> oneLine = {std::string(folder) + "/one.bas"};
    std::ofstream(oneLine[0], std::ios::binary) << "10 print \"hello\"\n";

    const double z = secondsForAll(programs, zmakebasRun, "zmakebas");
    const double v = secondsForAll(programs, velliskRun, vellisk);
    const double p = secondsForAll(programs, pelquaneRun, pelquane);
    std::printf("whole runs, %d programs of 200 lines, one process each (best of 5):\n", count);
    std::printf("  zmakebas %.3f s, Vellisk %.3f s (%.2f x), Pelquane %.3f s (%.2f x)\n", z, v, v / z, p, p / z);

    std::vector<std::string> oneLineRuns(100, oneLine[0]);
    const double z1 = secondsForAll(oneLineRuns, zmakebasRun, "zmakebas");
    const double v1 = secondsForAll(oneLineRuns, velliskRun, vellisk);
    std::printf("one-line program, per run: zmakebas %.2f ms, Vellisk %.2f ms (%.2f x)\n", z1 * 10, v1 * 10, v1 / z1);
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
    if (argc == 3)
        compareWholeRuns(argv[1], argv[2]);
    return 0;
}
