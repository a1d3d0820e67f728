/*
 * Holds a colour in three forms, converts between them, and measures how bright a colour looks and
 * how far two stand apart. Bytes become floats by division by 255, and floats return through a
 * clamp and a rounding, so a byte survives the way there and back. The conversions and the named
 * colours work at compile time; the two measuring functions run on three-byte colours and leave
 * alpha out.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

/// Colours as three bytes, four bytes and four floats from 0 to 1. Plain values, not premultiplied.

struct EngineColor3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr EngineColor3B() = default;
    constexpr EngineColor3B(std::uint8_t r, std::uint8_t g, std::uint8_t b) : r(r), g(g), b(b) {}
    constexpr bool operator==(const EngineColor3B&) const = default;

    // The type is still incomplete here, so its constants are only declared, and defined as inline
    // constexpr once it is closed.
    static const EngineColor3B WHITE, BLACK, GRAY, RED, GREEN, BLUE, YELLOW;
    static const EngineColor3B RAZZMATAZZ, COLOR_PINK, COLOR_GREEN, COLOR_PURPLE, COLOR_LIGHT_BLUE, COLOR_DARK_BLUE;
};
inline constexpr EngineColor3B EngineColor3B::WHITE{255, 255, 255};
inline constexpr EngineColor3B EngineColor3B::BLACK{0, 0, 0};
inline constexpr EngineColor3B EngineColor3B::GRAY{128, 128, 128};
inline constexpr EngineColor3B EngineColor3B::RED{255, 0, 0};
inline constexpr EngineColor3B EngineColor3B::GREEN{0, 255, 0};
inline constexpr EngineColor3B EngineColor3B::BLUE{0, 0, 255};
inline constexpr EngineColor3B EngineColor3B::YELLOW{255, 255, 0};
inline constexpr EngineColor3B EngineColor3B::RAZZMATAZZ{212, 6, 117};
inline constexpr EngineColor3B EngineColor3B::COLOR_PINK{235, 55, 188};
inline constexpr EngineColor3B EngineColor3B::COLOR_GREEN{156, 251, 78};
inline constexpr EngineColor3B EngineColor3B::COLOR_PURPLE{138, 38, 245};
inline constexpr EngineColor3B EngineColor3B::COLOR_LIGHT_BLUE{114, 251, 248};
inline constexpr EngineColor3B EngineColor3B::COLOR_DARK_BLUE{63, 25, 222};

struct EngineColor4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Transparent black, whereas a colour made from three bytes is opaque unless told otherwise.
    constexpr EngineColor4B() = default;
    constexpr EngineColor4B(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    constexpr explicit EngineColor4B(EngineColor3B color, std::uint8_t alpha = 255)
        : EngineColor4B(color.r, color.g, color.b, alpha) {}
    constexpr bool operator==(const EngineColor4B&) const = default;

    constexpr EngineColor3B rgb() const { return {r, g, b}; }

    static const EngineColor4B WHITE, BLACK, CLEAR;
};
inline constexpr EngineColor4B EngineColor4B::WHITE{255, 255, 255, 255};
inline constexpr EngineColor4B EngineColor4B::BLACK{0, 0, 0, 255};
inline constexpr EngineColor4B EngineColor4B::CLEAR{0, 0, 0, 0};

struct EngineColor4F {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr EngineColor4F() = default;
    constexpr EngineColor4F(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    constexpr explicit EngineColor4F(EngineColor3B color, float alpha = 1)
        : EngineColor4F(color.r / 255.f, color.g / 255.f, color.b / 255.f, alpha) {}
    constexpr explicit EngineColor4F(EngineColor4B color) : EngineColor4F(color.rgb(), color.a / 255.f) {}
    // Floats are compared exactly, so colours reached by different arithmetic can be unequal
    // though their bytes agree.
    constexpr bool operator==(const EngineColor4F&) const = default;

    /// Clamped and rounded.
    constexpr EngineColor4B toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

    static const EngineColor4F WHITE, BLACK, CLEAR;

private:
    // The clamp keeps the cast within a byte's range. With 0 as the first argument of `max`, a NaN
    // also ends as 0, because the comparison with it fails.
    static constexpr std::uint8_t toByte(float channel) {
        // Adding a half before truncating would round the float just under a half up.
        const float scaled = std::min(std::max(0.f, channel), 1.f) * 255;
        const auto whole = static_cast<std::uint8_t>(scaled);
        // 0.5 scales to 127.5, leaves a rest of 0.5 and becomes 128. The addition cannot pass 255,
        // since a full channel leaves no rest.
        return scaled - whole < 0.5f ? whole : static_cast<std::uint8_t>(whole + 1);
    }
};
inline constexpr EngineColor4F EngineColor4F::WHITE{1, 1, 1, 1};
inline constexpr EngineColor4F EngineColor4F::BLACK{0, 0, 0, 1};
inline constexpr EngineColor4F EngineColor4F::CLEAR{0, 0, 0, 0};

/// How bright a colour looks, from 0 (black) to 1 (white), as screen-reading guidelines measure it.
inline double luminanceOf(const EngineColor3B& color) {
    // Undoes the sRGB curve, as the weights below hold for linear light only. Bytes up to 10 (a
    // share of 0.0392) lie on its straight part; 128 comes out at about 0.216, not a half.
    const auto linear = [](std::uint8_t channel) {
        const double share = channel / 255.0;
        return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1. Green counts most and blue least.
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

/// How well a text of one colour reads on the other, from 1 to 21.
inline double contrastOf(const EngineColor3B& one, const EngineColor3B& other) {
    const double first = luminanceOf(one);
    const double second = luminanceOf(other);
    // The order of the two colours does not matter. The 0.05 keeps the divisor above zero: white
    // on black gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}
