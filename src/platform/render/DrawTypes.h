#pragma once

#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

class EngineShaderProgramState;
class EngineTexture;

/// One corner of drawn geometry. The position is in world points; (u, v) = (0, 0) is the image's top-left corner.
struct EngineVertex {
    float x = 0;
    float y = 0;
    EngineColor4B color;
    float u = 0;
    float v = 0;
};

struct EngineQuad {
    EngineVertex bottomLeft;
    EngineVertex bottomRight;
    EngineVertex topLeft;
    EngineVertex topRight;
};

/// The values are GL's, since data files name them by number.
enum class EngineBlendFactor : uint16_t {
    Zero = 0,
    One = 1,
    SourceColor = 0x300,
    OneMinusSourceColor = 0x301,
    SourceAlpha = 0x302,
    OneMinusSourceAlpha = 0x303,
    DestinationAlpha = 0x304,
    OneMinusDestinationAlpha = 0x305,
    DestinationColor = 0x306,
    OneMinusDestinationColor = 0x307,
};

/// How drawn pixels mix with those already there. The default suits premultiplied colours.
struct EngineBlendFunc {
    EngineBlendFactor source = EngineBlendFactor::One;
    EngineBlendFactor destination = EngineBlendFactor::OneMinusSourceAlpha;

    static constexpr EngineBlendFunc premultiplied() { return {}; }
    static constexpr EngineBlendFunc straightAlpha() {
        return {EngineBlendFactor::SourceAlpha, EngineBlendFactor::OneMinusSourceAlpha};
    }
    static constexpr EngineBlendFunc additive() { return {EngineBlendFactor::One, EngineBlendFactor::One}; }
    static constexpr EngineBlendFunc replace() { return {EngineBlendFactor::One, EngineBlendFactor::Zero}; }

    bool operator==(const EngineBlendFunc&) const = default;
};

/// What geometry is drawn with. Neighbours in the drawing order that have equal materials share one draw call.
struct EngineMaterial {
    EngineTexture* texture = nullptr;  ///< Null draws the vertex colours alone.
    EngineBlendFunc blend = {};
    EngineShaderProgramState* programState = nullptr;  ///< Null multiplies the texture by the vertex colours.

    bool operator==(const EngineMaterial&) const = default;
};

/// A rectangle of whole pixels.
struct EnginePixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const EnginePixelRect&) const = default;
};

/// A channel times an alpha, both out of 255, rounded to the nearest.
constexpr uint8_t scaleChannel(unsigned channel, unsigned alpha) {
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

inline EngineColor4B premultiply(const EngineColor4B& color) {
    return {scaleChannel(color.r, color.a), scaleChannel(color.g, color.a), scaleChannel(color.b, color.a), color.a};
}

/// A rectangle in one colour, showing the whole texture.
inline EngineQuad makeQuad(const EngineRect& rect, const EngineColor4B& color) {
    return {{rect.getMinX(), rect.getMinY(), color, 0, 1},
            {rect.getMaxX(), rect.getMinY(), color, 1, 1},
            {rect.getMinX(), rect.getMaxY(), color, 0, 0},
            {rect.getMaxX(), rect.getMaxY(), color, 1, 0}};
}
