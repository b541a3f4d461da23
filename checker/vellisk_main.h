// Vellisk's driver: command line, check, report, tape image and exit status.
#pragma once

// Returns the exit status: 0 clean (or usage and version), -1 errors or a bad command line,
// 1 when the tape image or the report on standard output cannot be written.
int velliskMain(int argc, char** argv);
