/*
 * Paints a small rounded image pixel by pixel and stretches it to the wanted size as a nine-slice
 * sprite. The image depends on the style alone, and a new one is painted for each panel. Radii
 * should be whole numbers, since the image's side drops fractions and the insets do not.
 */
#include "desktop/java/dialogs/RoundedPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/render/EngineScale9Sprite.h"
#include "platform/render/EngineTexture.h"

namespace {

constexpr int kStretchedPixels = 2;

// Depth runs from 0 in the top row to 1 in the bottom row. Coverage scales only the alpha; the
// colours are multiplied by it once the image is complete.
EngineColor4B shade(const RoundedPanelStyle& style, float depth, float coverage) {
    const EngineColor4F top(style.top);
    const EngineColor4F bottom(style.bottom);
    return EngineColor4F(std::lerp(top.r, bottom.r, depth), std::lerp(top.g, bottom.g, depth),
                         std::lerp(top.b, bottom.b, depth), std::lerp(top.a, bottom.a, depth) * coverage)
        .toBytes();
}

/// Four corners around a small middle, which the nine-slice sprite stretches.
EngineImage paintDisc(const RoundedPanelStyle& style) {
    const int side = 2 * static_cast<int>(style.cornerRadius) + kStretchedPixels;
    const float centre = side / 2.0f;
    // Distance from the two middle pixels, which count as 0. With radius 44 the side is 90, and
    // pixel 0 lies 43.5 away.
    const auto beyondMiddle = [&](int pixel) {
        return std::max(std::abs(pixel + 0.5f - centre) - kStretchedPixels / 2.0f, 0.0f);
    };

    EngineImage image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float inside = style.cornerRadius - std::hypot(beyondMiddle(x), beyondMiddle(y));
            // Softness divides, so it must be above 0. At the middle of an edge of that image,
            // inside is 0.5, and a softness of 1 gives half coverage.
            const float ramp = std::clamp(inside / style.softness, 0.0f, 1.0f);
            image.setPixel(x, y, shade(style, y / (side - 1.0f), ramp * ramp * (3 - 2 * ramp)));
        }
    }
    image.premultiplyAlpha();
    return image;
}

}  // namespace

EngineNode* createRoundedPanel(const EngineSize& size, const RoundedPanelStyle& style) {
    EngineScale9Sprite* panel = EngineScale9Sprite::create();
    panel->setSpriteFrame(EngineSpriteFrame::createWithTexture(EngineTexture::createWithImage(paintDisc(style), true)));
    panel->setInsetLeft(style.cornerRadius);
    panel->setInsetRight(style.cornerRadius);
    panel->setInsetTop(style.cornerRadius);
    panel->setInsetBottom(style.cornerRadius);
    panel->setContentSize(size);
    return panel;
}
