// Cutting the recordings of a raw tape image into container blocks, one kind at a time.
#pragma once
#include "tapeconv/container_format.h"
#include "tapeconv/dialogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The state of one conversion run.
struct ConversionRun {
    TapeInfo tapeInfo;
    Dialogue dialogue;
    std::string_view tape;
    // Where the next recording is looked for.
    std::size_t position = 0;
    // The container: the data of the blocks taken so far, then the trailer.
    std::string container;
    // Blocks of one recording share an id; the next recording gets the next one.
    std::uint8_t nextBlockId = 0;
};

enum class Extraction {
    taken,
    // The recording was not found before the end of the tape: nothing recorded,
    // the tape position stays where the extraction started.
    notFound,
    // The answers ran out in the middle of the extraction: nothing recorded.
    answersEnded,
};

// A new block record of the current id at the end of the block table.
BlockInfo& newBlockInfo(TapeInfo& tapeInfo);

// A positive number typed as an answer; an empty answer gives the default.
// Nothing when the answers run out.
std::optional<long> askNumber(Dialogue& dialogue, long defaultValue);

Extraction extractRawBlock(ConversionRun& run);
Extraction extractBasicBlocks(ConversionRun& run);
Extraction extractMonitorBlocks(ConversionRun& run);
Extraction extractIntelHexBlock(ConversionRun& run);
