// Layout of a tokenised BASIC program on tape, shared by the writer and the reader.
#pragma once
#include <array>
#include <cstdint>

constexpr unsigned char headerMarkByte = 0xD3;
constexpr int headerMarkLength = 10;
constexpr int programNameLength = 6;
constexpr int trailerLength = 11;
constexpr unsigned char linkPlaceholder = 0xFF;

constexpr unsigned char graphicPrefix = 0x14;
constexpr unsigned char graphicCarrierOffset = 0x30;
constexpr unsigned char voicedMark = 0xDE;
constexpr unsigned char semiVoicedMark = 0xDF;

// Mode 6 number tokens.
constexpr unsigned char octalToken = 0x0B;
constexpr unsigned char hexToken = 0x0C;
constexpr unsigned char unsignedToken = 0x0D;
constexpr unsigned char lineNumberToken = 0x0E;
constexpr unsigned char byteIntegerToken = 0x0F;
constexpr unsigned char digitTokenBase = 0x11;
constexpr unsigned char tenToken = 0x1B;
constexpr unsigned char wordIntegerToken = 0x1C;
constexpr unsigned char floatToken = 0x1D;

constexpr int largestLineNumberToken = 65528;
constexpr int largestWordInteger = 32767;

// The five bytes of a mode 6 floating-point constant for x >= 0: four mantissa
// bytes (least significant first) and the exponent byte. Zero is five zero
// bytes; values too small for the exponent byte become zero and values too
// large become the largest value the format holds.
std::array<unsigned char, 5> encodeFloat5(double x);
double decodeFloat5(const std::array<unsigned char, 5>& bytes);
