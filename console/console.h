// Console text output: the one place where text crosses between the programs'
// internal encodings (UTF-8 literals, wide strings) and the console encoding.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>

// False: the console takes Shift_JIS (code page 932); true: UTF-8. Set once by main.
extern bool utf8Output;

std::string toConsole(const std::string& utf8Text);
std::string wideToConsole(const std::wstring& text);
std::wstring consoleToWide(const std::string& consoleText);

// The whole text that vsnprintf would make, however long, NUL bytes included.
std::string formatText(const char* format, va_list args);

// printf-like; converted like toConsole, written to standard output and flushed.
// Returns the length of the formatted text before conversion.
int consolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf-like; written to the file unconverted and unflushed.
int fileFprintf(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
