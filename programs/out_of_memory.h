// Memory that runs out ends a program with status 1, not with a signal: also where no
// exception can be thrown for it any more, or where one thrown for it cannot be caught.
#pragma once

using Program = int (*)(int argc, char** argv);
// The text to say then, or null for none; asked only when the memory has run out.
using OutOfMemoryMessage = const char* (*)();

// Runs the program and gives its exit status; when the memory runs out anywhere in it, the
// message goes to standard error, after what standard output holds so far, and the status
// is 1. Other faults still abort.
int runEndingWithStatusOneWhenMemoryRunsOut(Program program, int argc, char** argv,
                                            OutOfMemoryMessage message);
