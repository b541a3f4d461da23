// The memory that runs out ends a program with status 1, not with a signal: also where no
// exception can be thrown for it any more, or where one thrown for it cannot be caught.
#pragma once

// From now on such an end writes the message (none when null) to standard error, after what
// standard output holds so far. Other faults still abort.
void endWithStatusOneWhenMemoryRunsOut(const char* message);
