#include "programs/out_of_memory.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <new>
#include <typeinfo>
#include <unistd.h>

namespace {

OutOfMemoryMessage outOfMemoryMessage = nullptr;

void sayOutOfMemory()
{
    if (const char* text = outOfMemoryMessage ? outOfMemoryMessage() : nullptr)
        std::fputs(text, stderr);
}

// No exception at all: the runtime could not allocate the one it was to throw.
bool memoryRanOut()
{
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type == nullptr || *type == typeid(std::bad_alloc) || *type == typeid(std::bad_array_new_length);
}

// Nothing here allocates.
[[noreturn]] void endOnTerminate()
{
    if (!memoryRanOut())
        std::abort();
    std::fflush(stdout);
    sayOutOfMemory();
    _exit(1);
}

} // namespace

int runEndingWithStatusOneWhenMemoryRunsOut(Program program, int argc, char** argv, OutOfMemoryMessage message)
{
    outOfMemoryMessage = message;
    std::set_terminate(endOnTerminate);
    try {
        return program(argc, argv);
    } catch (const std::bad_alloc&) {
        sayOutOfMemory();
        return 1;
    }
}
