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

// The byte read ahead, if there is one, before the stream.
int takeChar(Dialogue& dialogue)
{
    if (!dialogue.pending)
        return dialogue.readChar();
    int c = *dialogue.pending;
    if (c != EOF)
        dialogue.pending.reset();
    return c;
}

// After a CR, an LF completes the line end; anything else is the next answer's.
void takeLineFeedAfterCr(Dialogue& dialogue)
{
    int c = takeChar(dialogue);
    if (c == '\n')
        echoAndStore(dialogue, c);
    else
        dialogue.pending = c;
}

// Takes the CR of a CR LF off the text read before the LF.
bool dropCrBeforeLineFeed(std::string& text)
{
    if (text.empty() || text.back() != '\r')
        return false;
    text.pop_back();
    return true;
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
    int c = takeChar(dialogue);
    if (c != EOF)
        echoAndStore(dialogue, c);
    return c;
}

std::optional<std::string> readLine(Dialogue& dialogue)
{
    std::string text;
    int c = takeChar(dialogue);
    if (c == EOF)
        return std::nullopt;
    std::string echoed;
    bool crLf = false;
    for (; c != EOF; c = takeChar(dialogue)) {
        echoed += static_cast<char>(c);
        if (c == '\n')
            crLf = dropCrBeforeLineFeed(text);
        if (c == '\n' || c == '\0')
            break;
        text += static_cast<char>(c);
    }
    if (dialogue.echoAnswers)
        dialogue.show(echoed);
    // A stored line always ends in a line end, so a replay ends it in the same place;
    // a CR LF is kept, so the settings file holds what was read.
    if (dialogue.record)
        dialogue.record(text + (crLf ? "\r\n" : "\n"));
    return text;
}

std::optional<int> readSingleAnswer(Dialogue& dialogue)
{
    int c = readAnswerChar(dialogue);
    if (c == EOF)
        return std::nullopt;
    if (readAnswerChar(dialogue) == '\r')
        takeLineFeedAfterCr(dialogue);
    return c;
}
