// The answers of the dialogue and the text it prints. The conversion reads and
// prints only through this record, so that it runs the same on the console
// (answers typed, or replayed from the settings file) and over bytes in memory.
#pragma once
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The settings file in the current directory.
constexpr const char* settingsFileName = "queltparams.txt";

struct Dialogue {
    // The next answer byte, or EOF when the answers have run out. Read it through
    // readAnswerChar and the others below, which take a byte read ahead first.
    std::function<int()> readChar;
    // Console bytes, in the order they are printed.
    std::function<void(const std::string&)> show;
    // What the settings file receives under --store; empty when nothing is stored.
    std::function<void(const std::string&)> record;
    // Replayed answers are shown, so that the transcript reads like a typed run.
    bool echoAnswers = false;
    // Console text in UTF-8 instead of Shift_JIS.
    bool utf8 = false;
    // A byte read to see whether a CR ended a line, which belongs to the next answer
    // and is not yet shown or stored. A held EOF stays, so the answers are not read past it.
    std::optional<int> pending;
};

// Answers held in memory, and what a dialogue over them printed and stored.
struct MemoryDialogue {
    std::string_view answers;
    std::size_t next = 0;
    std::string transcript;
    std::string recorded;
};

// A dialogue over the record, which must outlive it.
Dialogue memoryDialogue(MemoryDialogue& memory, bool echoAnswers, bool utf8);

// A UTF-8 text as the console shows it.
std::string consoleBytes(const std::string& utf8Text, bool utf8);
// printf-like: formats, converts as consoleBytes does, and shows the text.
void say(Dialogue& dialogue, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The formatted text converted for the console, not shown.
std::string consoleText(const Dialogue& dialogue, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The next character, or EOF when the answers have run out.
int readAnswerChar(Dialogue& dialogue);

// One line answer without its line end, LF or CR LF (a line also ends at 0x00),
// read whole however long. Empty for an empty line; nothing when the answers ran
// out before its first character.
std::optional<std::string> readLine(Dialogue& dialogue);

// A single-character answer: the character and the one after it (normally the
// line end), which is discarded, with the LF of a CR LF. Nothing when the answers
// have run out.
std::optional<int> readSingleAnswer(Dialogue& dialogue);
