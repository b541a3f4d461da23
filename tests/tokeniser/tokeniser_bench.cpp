// Times the conversion of a generated 10,000-line program both ways, in both modes.
#include "tests/tokeniser/program_generator.h"
#include "programs/tape_files.h"
#include "tests/tokeniser/test_support.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

namespace {

// Generates one random program per mode, converts it to a tape image and back to a listing five
// times over, and prints the fastest time for each direction. The two timed functions share one
// temporary directory: the tokenising run leaves bench.p6 there and the listing run reads it, so
// their order matters. The times include reading and writing the files.
double secondsOf(void (*run)(const TempDir&, BasicMode), const TempDir& dir, BasicMode mode)
{
    // The steady clock is never set back, so a clock adjustment cannot distort the difference.
    auto start = std::chrono::steady_clock::now();
    run(dir, mode);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void tokeniseRun(const TempDir& dir, BasicMode mode)
{
    convertFile(mode, dir.file("bench.bas"), dir.file("bench.p6"), "BENCH");
}

void listRun(const TempDir& dir, BasicMode mode)
{
    listTapeImage(mode, true, dir.file("bench.p6"), dir.file("bench.txt"));
}

} // namespace

// With a directory argument the generated programs are also left there, for
// timing the programs themselves.
int main(int argc, char** argv)
{
    const int lines = 10000;
    const int repeats = 5;
    for (int mode6 = 0; mode6 <= 1; ++mode6) {
        const BasicMode mode = mode6 ? BasicMode::mode6 : BasicMode::mode5;
        // A fixed seed per mode repeats the same random sequence on every run, which keeps timings
        // comparable.
        std::mt19937 rng(20261221u + mode6);
        TempDir dir;
        std::string text = generateProgram(rng, mode, lines);
        writeFile(dir.file("bench.bas"), text);
        if (argc > 1)
            writeFile(std::string(argv[1]) + (mode6 ? "/bench6.bas" : "/bench5.bas"), text);
        // Seconds, begun far above a real run so that the first measurement replaces them; index 0
        // is tokenising, 1 listing.
        double best[2] = {1e9, 1e9};
        for (int i = 0; i < repeats; ++i) {
            best[0] = std::min(best[0], secondsOf(tokeniseRun, dir, mode));
            best[1] = std::min(best[1], secondsOf(listRun, dir, mode));
        }
        std::printf("mode %d: %d lines, %zu text bytes, %zu image bytes, %zu listing bytes\n", mode6 ? 6 : 5, lines,
                    text.size(), readFile(dir.file("bench.p6")).size(), readFile(dir.file("bench.txt")).size());
        std::printf("  tokenise (Pelquane): %.1f ms   list (Dusmorin -a): %.1f ms   (best of %d)\n", best[0] * 1e3,
                    best[1] * 1e3, repeats);
    }
    return 0;
}
