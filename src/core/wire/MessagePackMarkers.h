#pragma once

#include <cstdint>

namespace veskwire::msgpack {

/// The first byte of a value. A "fix" marker carries a small size or number in its low bits.
enum Marker : std::uint8_t {
    FixObject = 0x80,
    FixArray = 0x90,
    FixString = 0xA0,
    Nil = 0xC0,
    BoolFalse = 0xC2,
    BoolTrue = 0xC3,
    Binary8 = 0xC4,
    Binary16 = 0xC5,
    Binary32 = 0xC6,
    Float32 = 0xCA,
    Float64 = 0xCB,
    Unsigned8 = 0xCC,
    Unsigned16 = 0xCD,
    Unsigned32 = 0xCE,
    Unsigned64 = 0xCF,
    Signed8 = 0xD0,
    Signed16 = 0xD1,
    Signed32 = 0xD2,
    Signed64 = 0xD3,
    String8 = 0xD9,
    String16 = 0xDA,
    String32 = 0xDB,
    Array16 = 0xDC,
    Array32 = 0xDD,
    Object16 = 0xDE,
    Object32 = 0xDF,
    FixNegative = 0xE0,
};

inline constexpr std::uint8_t kMaxFixUnsigned = 0x7F;
inline constexpr std::uint8_t kMaxFixCount = 0x0F;
inline constexpr std::uint8_t kMaxFixLength = 0x1F;

}  // namespace veskwire::msgpack
