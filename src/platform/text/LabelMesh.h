#pragma once

#include <optional>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/render/DrawTypes.h"

class EngineRenderer;
class Font;
class TextLayout;
struct GlyphImage;
struct GlyphStyle;
struct ShapedText;

/// The quads that draw a laid-out text, kept from frame to frame. Its glyphs are rasterised for the size that they have
/// in the framebuffer and lie on whole pixels, so text is crisp at any window size. GL thread only.
class LabelMesh {
public:
    struct Shadow {
        EngineVec2 offset;
        int blurRadius = 0;
    };

    /// Lengths are in the label's points.
    struct Effects {
        std::optional<Shadow> shadow;
        float outlineWidth = 0;
    };

    struct Text {
        Font& font;
        const ShapedText& shaped;
        const TextLayout& layout;
        const Effects& effects;
    };

    /// Not premultiplied.
    struct Colors {
        EngineColor4B shadow;
        EngineColor4B outline;
        EngineColor4B letters;

        bool operator==(const Colors&) const = default;
    };

    /// The text, its layout or its effects have changed.
    void invalidate() { isStale = true; }
    void draw(const Text& text, const Colors& colors, EngineRenderer& renderer, const EngineTransform& world,
              int globalZ);

private:
    /// Consecutive quads of one colour and texture.
    struct Run {
        EngineColor4B Colors::*color;
        AutoManagedPtr<EngineTexture> texture;
        size_t firstQuad = 0;
        size_t quadCount = 0;
    };

    float chooseRasterScale(float screenScale);
    void build(const Text& text);
    void addLayer(const Text& text, EngineColor4B Colors::*color, GlyphStyle style, EngineVec2 offset);
    void addQuad(EngineColor4B Colors::*color, const GlyphImage& image, EngineVec2 penPixel, float pixelsPerPoint);
    void paint(const Colors& colors);

    std::vector<EngineQuad> quads;
    std::vector<Run> runs;
    std::optional<Colors> paintedColors;
    bool isStale = true;
    /// Framebuffer pixels to one of the label's points: what the quads were built for, and what the last draw met.
    float rasterScale = 0;
    float lastScreenScale = 0;
    bool wasScaling = false;
};
