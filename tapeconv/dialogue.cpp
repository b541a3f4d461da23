#include "tapeconv/dialogue.h"

namespace {

// Replayed answers are shown so that the transcript reads like a typed run.
void echoAndStore(const Dialogue& dialogue, int c)
{
    if (dialogue.dialogueInput != stdin)
        std::fputc(c, stdout);
    if (dialogue.storeFile)
        std::fputc(c, dialogue.storeFile);
}

} // namespace

int readAnswerChar(Dialogue& dialogue)
{
    int c = std::fgetc(dialogue.dialogueInput);
    if (c != EOF)
        echoAndStore(dialogue, c);
    return c;
}

std::optional<std::string> readLine(Dialogue& dialogue)
{
    std::string text;
    int c = std::fgetc(dialogue.dialogueInput);
    if (c == EOF)
        return std::nullopt;
    for (; c != EOF; c = std::fgetc(dialogue.dialogueInput)) {
        if (dialogue.dialogueInput != stdin)
            std::fputc(c, stdout);
        if (c == '\n' || c == '\0')
            break;
        text += static_cast<char>(c);
    }
    // A stored line always ends in a line end, so a replay ends it in the same place.
    if (dialogue.storeFile) {
        std::fwrite(text.data(), 1, text.size(), dialogue.storeFile);
        std::fputc('\n', dialogue.storeFile);
    }
    return text;
}

std::optional<int> readSingleAnswer(Dialogue& dialogue)
{
    int c = readAnswerChar(dialogue);
    if (c == EOF)
        return std::nullopt;
    readAnswerChar(dialogue);
    return c;
}
