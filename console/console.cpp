/*
 * Converts text between the program's encodings and the console's, with one global flag choosing
 * the console side. The printf-like functions share formatText to build the whole text in memory
 * before it is converted or written.
 */
#include "console/console.h"

#include "console/babel.h"

#include <cstdarg>
#include <cstring>
#include <iostream>
#include <vector>

// Read at each conversion, so text converted before a change keeps its old encoding.
bool utf8Output = false;

std::string toConsole(const std::string& utf8Text)
{
    if (utf8Output)
        return utf8Text;
    return wideToSjis(utf8ToWide(utf8Text));
}

std::string wideToConsole(const std::wstring& text)
{
    return utf8Output ? wideToUtf8(text) : wideToSjis(text);
}

std::wstring consoleToWide(const std::string& consoleText)
{
    return utf8Output ? utf8ToWide(consoleText) : sjisToWide(consoleText);
}

// Formats into a buffer that grows to fit, so a long text is never cut or overrun.
std::string formatText(const char* format, va_list args)
{
    std::vector<char> buffer(1024);
    va_list copy;
    // vsnprintf uses up the list it is given; the copy leaves args intact for a second pass.
    va_copy(copy, args);
    int needed = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
    va_end(copy);
    if (needed < 0)
        return std::string();
    // needed excludes the final NUL: 1023 characters fit in 1024 bytes, 1024 do not.
    if (static_cast<size_t>(needed) >= buffer.size()) {
        buffer.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
    }
    return std::string(buffer.data(), static_cast<size_t>(needed));
}

namespace {

int lengthToNul(const std::string& text)
{
    return static_cast<int>(std::strlen(text.c_str()));
}

} // namespace

int consolePrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    // Output stops at the first NUL, matching the returned length.
    std::cout << toConsole(text.substr(0, lengthToNul(text))) << std::flush;
    return lengthToNul(text);
}

int fileFprintf(std::FILE* file, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    // Writes NUL bytes too, but the result counts only up to the first: "ab", NUL, "d" writes 4
    // bytes and returns 2.
    if (!text.empty())
        std::fwrite(text.data(), 1, text.size(), file);
    return lengthToNul(text);
}
