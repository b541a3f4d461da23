// Tambrel's conversion of a raw tape image into a Quelt container, over bytes.
// It opens no file, reads no standard stream, never ends the process and keeps
// no process-wide state: it reads only the tape bytes and the dialogue's
// answers, and prints only through the dialogue.
#pragma once
#include "tapeconv/container_format.h"
#include "tapeconv/dialogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A run that must stop: the text to print after the transcript.
struct ConversionFailure {
    std::string message;
};

// The run stopped because the answers ended before the auto-start questions did, or
// because they could not be read.
ConversionFailure answersEnded(const Dialogue& dialogue);

// The auto-start questions, which come before the tape is read. Fills the
// auto-start fields of tapeInfo.
std::optional<ConversionFailure> askAutoStart(TapeInfo& tapeInfo, Dialogue& dialogue);

// The menu of recordings over the whole tape, then the trailer; returns the
// container's bytes. The menu ends on QUIT, when the tape is used up, or when
// the answers run out.
std::string convertTape(std::string_view tape, TapeInfo& tapeInfo, Dialogue& dialogue);

struct ConversionSettings {
    // Console text in UTF-8 instead of Shift_JIS.
    bool utf8 = false;
    // As when the answers are replayed from the settings file: each is shown.
    bool echoAnswers = false;
};

struct ConversionResult {
    // Empty after a failure.
    std::string container;
    // The console bytes the dialogue printed, up to the failure if there is one.
    std::string transcript;
    // What storing the answers writes to the settings file.
    std::string storedAnswers;
    std::optional<ConversionFailure> failure;
};

// The whole conversion: the auto-start questions, the menu over the tape and
// the trailer, with the answers taken from `answers` until they run out.
ConversionResult convertTapeBytes(std::string_view tape, std::string_view answers,
                                  const ConversionSettings& settings = ConversionSettings());

// The head of every menu pass: how far the tape has been taken, and the menu.
void printMenu(Dialogue& dialogue, std::int64_t position, std::int64_t tapeSize);
