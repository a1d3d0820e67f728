#pragma once

#include <cstdint>

namespace veskwire::msgpack {

/// The first byte of a value. A "fix" marker carries a small size or number in its low bits.
enum Marker : std::uint8_t {
    fixObject = 0x80,
    fixArray = 0x90,
    fixString = 0xA0,
    nil = 0xC0,
    boolFalse = 0xC2,
    boolTrue = 0xC3,
    binary8 = 0xC4,
    binary16 = 0xC5,
    binary32 = 0xC6,
    float32 = 0xCA,
    float64 = 0xCB,
    unsigned8 = 0xCC,
    unsigned16 = 0xCD,
    unsigned32 = 0xCE,
    unsigned64 = 0xCF,
    signed8 = 0xD0,
    signed16 = 0xD1,
    signed32 = 0xD2,
    signed64 = 0xD3,
    string8 = 0xD9,
    string16 = 0xDA,
    string32 = 0xDB,
    array16 = 0xDC,
    array32 = 0xDD,
    object16 = 0xDE,
    object32 = 0xDF,
    fixNegative = 0xE0,
};

inline constexpr std::uint8_t maxFixUnsigned = 0x7F;
inline constexpr std::uint8_t maxFixCount = 0x0F;
inline constexpr std::uint8_t maxFixLength = 0x1F;

}  // namespace veskwire::msgpack
