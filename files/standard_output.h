// Standard output that could not take all of a program's text.
#pragma once

// Flushes standard output; true when some text never reached it.
bool standardOutputFailed();
