/*
 * Turns a laid-out text into textured quads, keeps them, and hands them to the renderer on each
 * draw. draw first picks a raster scale, has build refill the quads when they are stale or that
 * scale changed, and then has paint fill in colours that differ from the last ones. Runs refer to
 * quads by index, so both vectors are cleared and filled together. Vertices are stored in the
 * label's points, so the label can move or stretch without a rebuild.
 */
#include "platform/text/LabelMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/EngineRenderer.h"
#include "platform/render/EngineTexture.h"
#include "platform/text/ShapedText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/font/Font.h"

namespace {

/// Larger text is stretched from this size, and wider effects are held to that width, so that glyphs fit the atlas.
constexpr float kMaxGlyphPixels = 320;
constexpr float kMaxEffectPixels = 32;

/// While a label's scale is animated, its glyphs are kept as long as they are stretched by a factor within this range.
constexpr float kMinStretch = 0.6f;
constexpr float kMaxStretch = 1.15f;

bool isSameScale(float a, float b) {
    constexpr float kRelativeTolerance = 1e-4f;
    return std::abs(a - b) <= b * kRelativeTolerance;
}

/// The next power of the square root of two: an animation passes only a few of them, and all labels share those.
float nextCoarseScale(float scale) {
    // Rounds up in steps of half a power of two: 1.2 has the logarithm 0.26, doubled 0.53, rounded
    // up 1, halved 0.5, which gives 1.41.
    return std::exp2(std::ceil(2 * std::log2(scale)) / 2);
}

// Measures the transformed axes, so rotation does not change the result. With unequal scales the
// larger one counts.
float largerScaleOf(const EngineTransform& world) {
    return std::max(EngineVec2(world.a, world.b).length(), EngineVec2(world.c, world.d).length());
}

// Rounds the translation in framebuffer pixels: at 2 pixels per point, 10.3 becomes 20.6, then 21,
// then 10.5.
EngineTransform snappedToPixels(EngineTransform world, float pixelsPerPoint) {
    world.tx = std::round(world.tx * pixelsPerPoint) / pixelsPerPoint;
    world.ty = std::round(world.ty * pixelsPerPoint) / pixelsPerPoint;
    return world;
}

}  // namespace

void LabelMesh::draw(const Text& text, const Colors& colors, EngineRenderer& renderer, const EngineTransform& world,
                     int globalZ) {
    const float pixelsPerPoint = renderer.getPixelsPerPoint();
    const float screenScale = largerScaleOf(world) * pixelsPerPoint;
    // Zero, infinite and NaN scales would spoil the divisions and the logarithm further on.
    // Leaving here also keeps the remembered scales as they were.
    if (!std::isnormal(screenScale) || !std::isnormal(text.layout.getFontSize())) return;

    const float wantedScale = chooseRasterScale(screenScale);
    if (isStale || wantedScale != rasterScale) {
        rasterScale = wantedScale;
        build(text);
    }
    // build empties paintedColors, so new quads get their colours here even when the label's
    // colours are the same.
    if (paintedColors != colors) paint(colors);

    // A turned or stretched label has no one-to-one match of texels and pixels, so rounding its
    // place would only make it move in jumps.
    const bool liesOnPixels = world.b == 0 && world.c == 0 && isSameScale(rasterScale, screenScale);
    const EngineTransform placed = liesOnPixels ? snappedToPixels(world, pixelsPerPoint) : world;
    for (const Run& run : runs) {
        const EngineMaterial material{.texture = run.texture, .blend = run.texture->getNormalBlendFunc()};
        renderer.drawQuads(material, std::span(quads).subspan(run.firstQuad, run.quadCount), placed, globalZ);
    }
}

// A single change of scale rasterises at the exact new scale; a change in two draws running counts
// as an animation. Draws at 1, 1.05, 1.2 and 1.3 use 1, 1.05, 1.05 and 1.41, and a further draw at
// 1.3 returns to exactly 1.3. It updates the remembered scale, so it must run once per draw.
float LabelMesh::chooseRasterScale(float screenScale) {
    const bool isScaling = lastScreenScale > 0 && !isSameScale(screenScale, lastScreenScale);
    const bool isAnimated = isScaling && wasScaling;
    wasScaling = isScaling;
    lastScreenScale = screenScale;

    // Returns the old value itself when the scales nearly agree, since draw compares with != and
    // would otherwise rebuild for rounding noise.
    if (!isAnimated) return isSameScale(rasterScale, screenScale) ? rasterScale : screenScale;
    const float stretch = screenScale / rasterScale;
    return stretch >= kMinStretch && stretch <= kMaxStretch ? rasterScale : nextCoarseScale(screenScale);
}

void LabelMesh::build(const Text& text) {
    quads.clear();
    runs.clear();
    paintedColors.reset();
    isStale = false;

    const float fontSize = text.layout.getFontSize();
    const bool scales = text.font.fixedSize() == 0;
    // Size 200 at scale 2 would need 400 pixels, is held at 320, and is stretched by 1.25 when
    // drawn.
    const GlyphStyle plain{.size = scales ? std::min(fontSize * rasterScale, kMaxGlyphPixels) : text.font.fixedSize()};
    const auto effectPixels = [&](float points) { return std::min(points * plain.size / fontSize, kMaxEffectPixels); };

    GlyphStyle outlined = plain;
    outlined.outlineWidth = scales ? effectPixels(text.effects.outlineWidth) : 0;
    // The layers are added from back to front. The shadow starts from the outlined style, so it is
    // cast by letters and outline together.
    if (const auto& shadow = text.effects.shadow) {
        GlyphStyle blurred = outlined;
        blurred.blurRadius = static_cast<int>(std::lround(effectPixels(static_cast<float>(shadow->blurRadius))));
        addLayer(text, &Colors::shadow, blurred, shadow->offset);
    }
    if (outlined.outlineWidth > 0) addLayer(text, &Colors::outline, outlined, {});
    addLayer(text, &Colors::letters, plain, {});
}

void LabelMesh::addLayer(const Text& text, EngineColor4B Colors::*color, GlyphStyle style, EngineVec2 offset) {
    const float pixelsPerPoint = style.size / text.layout.getFontSize();
    const float places = text.font.fixedSize() == 0 ? GlyphStyle::kSubpixelPlaces : 1;

    for (const TextLayout::Line& line : text.layout.getLines()) {
        float pen = (line.left + offset.x) * pixelsPerPoint;
        // Line and offset are rounded apart, so a shadow lies equally many pixels from its letters
        // on every line.
        const float baseline = std::round(line.top * pixelsPerPoint - text.font.ascent() * style.size) +
                               std::round(offset.y * pixelsPerPoint);

        for (size_t index = line.firstGlyph; index < line.endGlyph; ++index) {
            const ShapedGlyph& glyph = text.shaped.glyphs[index];
            // The rounded place is not written back to the pen, so rounding errors do not add up
            // along the line.
            const float x = std::round((pen + glyph.offsetX * style.size) * places) / places;
            pen += glyph.advance * style.size;
            // Blanks have moved the pen by now and need no quad. A place that is not finite must
            // not reach the integer casts below.
            if (glyph.kind != ShapedGlyph::Kind::Ink || !std::isfinite(x)) continue;

            const EngineVec2 penPixel{std::floor(x), baseline + std::round(glyph.offsetY * style.size)};
            // The floor keeps this from going negative: with 4 places, x = -0.25 gives pixel -1
            // and place 3.
            style.subpixel = static_cast<int>((x - penPixel.x) * places);
            addQuad(color, text.font.imageOf(glyph.id, style), penPixel, pixelsPerPoint);
        }
    }
}

void LabelMesh::addQuad(EngineColor4B Colors::*color, const GlyphImage& image, EngineVec2 penPixel,
                        float pixelsPerPoint) {
    if (!image.texture) return;
    // Runs compare which colour is meant, not its value, so paint can recolour them without a
    // rebuild. This must come before the quad is added, as quads.size() is then its index.
    if (runs.empty() || runs.back().color != color || runs.back().texture != image.texture) {
        runs.push_back({color, image.texture, quads.size()});
    }
    ++runs.back().quadCount;

    const EngineSize textureSize = image.texture->getContentSize();
    const auto corner = [&](int right, int down) {
        // Heights grow upwards in the label but downwards in the texture, so `down` is subtracted
        // from y and added to v.
        return EngineVertex{.x = (penPixel.x + static_cast<float>(image.left + right)) / pixelsPerPoint,
                            .y = (penPixel.y + static_cast<float>(image.top - down)) / pixelsPerPoint,
                            .color = {},
                            .u = static_cast<float>(image.area.x + right) / textureSize.width,
                            .v = static_cast<float>(image.area.y + down) / textureSize.height};
    };
    const int width = image.area.width;
    const int height = image.area.height;
    quads.push_back({corner(0, height), corner(width, height), corner(0, 0), corner(width, 0)});
}

void LabelMesh::paint(const Colors& colors) {
    paintedColors = colors;
    for (const Run& run : runs) {
        const EngineColor4B straight = colors.*run.color;
        const EngineColor4B color = run.texture->hasPremultipliedAlpha() ? premultiply(straight) : straight;
        for (EngineQuad& quad : std::span(quads).subspan(run.firstQuad, run.quadCount)) {
            quad.bottomLeft.color = quad.bottomRight.color = quad.topLeft.color = quad.topRight.color = color;
        }
    }
}
