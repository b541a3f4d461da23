/*
 * Prints and reads the dialogue through the callbacks of a Dialogue record. Output goes from a
 * printf format through formatText, is cut at its first NUL, converted to the console's encoding
 * and handed to show. Answers come in byte by byte from readChar; what is read is echoed if
 * echoAnswers is set and passed on if the record callback is set, in a form that a later replay
 * can read back.
 */
#include "tapeconv/dialogue.h"

#include "console/babel.h"
#include "console/console.h"

#include <cstdarg>
#include <cstring>
#include <vector>

namespace {

// A formatted text as it would print: up to its first NUL.
std::string upToNul(const std::string& text) { return text.substr(0, std::strlen(text.c_str())); }

void echoAndStore(Dialogue& dialogue, int c)
{
    std::string text(1, static_cast<char>(c));
    if (dialogue.echoAnswers)
        dialogue.show(text);
    if (dialogue.record)
        dialogue.record(text);
}

} // namespace

Dialogue memoryDialogue(MemoryDialogue& memory, bool echoAnswers, bool utf8)
{
    Dialogue dialogue;
    dialogue.readChar = [&memory]() -> int {
        if (memory.next >= memory.answers.size())
            return EOF;
        // Going through unsigned char keeps a byte such as 0xFF at 255; as a signed char it would
        // become -1 and be taken for EOF.
        return static_cast<unsigned char>(memory.answers[memory.next++]);
    };
    dialogue.show = [&memory](const std::string& text) { memory.transcript += text; };
    dialogue.record = [&memory](const std::string& text) { memory.recorded += text; };
    dialogue.echoAnswers = echoAnswers;
    dialogue.utf8 = utf8;
    return dialogue;
}

std::string consoleBytes(const std::string& utf8Text, bool utf8)
{
    return utf8 ? utf8Text : wideToSjis(utf8ToWide(utf8Text));
}

void say(Dialogue& dialogue, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    dialogue.show(consoleBytes(upToNul(text), dialogue.utf8));
}

std::string consoleText(const Dialogue& dialogue, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    return consoleBytes(upToNul(text), dialogue.utf8);
}

int readAnswerChar(Dialogue& dialogue)
{
    int c = dialogue.readChar();
    if (c != EOF)
        echoAndStore(dialogue, c);
    return c;
}

std::optional<std::string> readLine(Dialogue& dialogue)
{
    std::string text;
    int c = dialogue.readChar();
    if (c == EOF)
        return std::nullopt;
    // The echo keeps the byte that really ended the line, unlike the record: for "ab" cut off by
    // EOF, show gets "ab" and record gets "ab" with a line end.
    std::string echoed;
    for (; c != EOF; c = dialogue.readChar()) {
        echoed += static_cast<char>(c);
        if (c == '\n' || c == '\0')
            break;
        text += static_cast<char>(c);
    }
    if (dialogue.echoAnswers)
        dialogue.show(echoed);
    // A stored line always ends in a line end, so a replay ends it in the same place.
    if (dialogue.record)
        dialogue.record(text + '\n');
    return text;
}

std::optional<int> readSingleAnswer(Dialogue& dialogue)
{
    int c = readAnswerChar(dialogue);
    if (c == EOF)
        return std::nullopt;
    // The discarded byte goes through readAnswerChar too, so it is echoed and recorded and a
    // replay consumes the same two bytes.
    readAnswerChar(dialogue);
    return c;
}
