// The answers of the dialogue: read from standard input or replayed from the
// settings file, echoed when replayed, and recorded when storing.
#pragma once
#include <cstdio>
#include <optional>
#include <string>

// The settings file in the current directory.
constexpr const char* settingsFileName = "queltparams.txt";

struct Dialogue {
    std::FILE* dialogueInput = stdin;
    std::FILE* storeFile = nullptr;
};

// The next character, or EOF when the answers have run out.
int readAnswerChar(Dialogue& dialogue);

// One line answer without its line end (a line also ends at 0x00), read whole
// however long. Empty for an empty line; nothing when the answers ran out
// before its first character.
std::optional<std::string> readLine(Dialogue& dialogue);

// A single-character answer: the character and the one after it (normally the
// line end), which is discarded. Nothing when the answers have run out.
std::optional<int> readSingleAnswer(Dialogue& dialogue);
