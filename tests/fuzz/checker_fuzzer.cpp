// The whole checker on the bytes of a source file, and its report. The first byte chooses
// the run: its bits 0 to 3 give the range types (play, talk, hex, digit) that cover every
// line, bit 4 UTF-8 output; the other bytes are the file.
#include "run_state/parser_status.h"
#include "checker/report.h"
#include "checker/source_checker.h"
#include "console/babel.h"
#include "console/console.h"
#include "grammar/grammar.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

namespace {

const RangeType rangeTypes[] = {RangeType::Play, RangeType::Talk, RangeType::Hex, RangeType::Digit};

// Every line number a check can meet, -1 of a line without one among them.
void coverEveryLine(ParserStatus& status, RangeType type)
{
    status.addRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), type);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    babelInitialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const unsigned choice = data[0];
    const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);

    // One grammar for the whole run, bound to one run state that each input starts afresh:
    // building the grammar would cost more than checking most inputs.
    static ParserStatus status;
    static const std::unique_ptr<Grammar> grammar = [] {
        auto g = std::make_unique<Grammar>(status);
        buildGrammar(*g);
        return g;
    }();
    for (int i = 0; i < 4; ++i)
        if (choice & (1u << i))
            coverEveryLine(status, rangeTypes[i]);
    utf8Output = (choice & 0x10) != 0;

    static const SourceChecker checker;
    checker.check(sjisToWide(file), *grammar);
    std::ostringstream report;
    printVariableList(report, status);
    printMessages(report, status);
    // Nothing of the input outlives it, so that every allocation it made is freed within it.
    status = ParserStatus();
    return 0;
}
