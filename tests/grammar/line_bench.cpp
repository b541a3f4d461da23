// Times the line parse over a generated program of assignments, loops, jumps and conditions,
// and, apart from it, the building of the grammar that every line pays for.
#include "grammar/grammar.h"
#include "grammar/parse_line.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const int lineCount = 10000;

// Statement forms of the group, each written after a line number; targets stay inside the program.
const wchar_t* const templates[] = {
    L"let a=b*2+c/3-int(d)",
    L"x$=left$(y$,2)+mid$(\"abc\",2,1)+chr$(65)",
    L"for i=1 to n step 2:s=s+a(i):next i",
    L"if a>1 and b<2 then 100 else 200",
    L"if x$=\"y\" then k=k+1:goto 300",
    L"on k+1 gosub 100,200,300",
    L"on error goto 400",
    L"gosub 500:return",
    L"resume next",
    L"restore 100:run 200",
    L"z=abs(sin(a)*cos(b))+sqr(abs(s))",
    L"cls:end",
};

std::vector<std::wstring> generateProgram()
{
    std::vector<std::wstring> lines;
    const int forms = sizeof templates / sizeof templates[0];
    for (int n = 0; n < lineCount; ++n)
        lines.push_back(std::to_wstring((n + 1) * 10) + L" " + templates[n % forms]);
    return lines;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    const std::vector<std::wstring> lines = generateProgram();

    ParserStatus status;
    int failed = 0;
    auto start = std::chrono::steady_clock::now();
    for (const std::wstring& line : lines) {
        ++status.position.textLine;
        status.position.basicLine = -1;
        bool parsed = false;
        try {
            parsed = parseLine(line, status);
        } catch (const ExpectationFailure&) {
        }
        if (!parsed)
            ++failed;
    }
    const double parseSeconds = secondsSince(start);

    ParserStatus buildStatus;
    start = std::chrono::steady_clock::now();
    for (int n = 0; n < lineCount; ++n) {
        Grammar g(buildStatus);
        buildGrammar(g);
    }
    const double buildSeconds = secondsSince(start);

    std::printf("lines: %d (failed: %d, messages: %zu)\n", lineCount, failed,
                status.errors.size() + status.warnings.size());
    std::printf("parseLine: %.1f us per line\n", parseSeconds * 1e6 / lineCount);
    std::printf("grammar build alone: %.1f us per line\n", buildSeconds * 1e6 / lineCount);
    return failed == 0 ? 0 : 1;
}
