/*
 * Cuts a picture into three columns and three rows and queues one quad per cell, so that the
 * border keeps its width while the rest stretches. `draw` builds an `Axis` for each direction, and
 * the two work independently: each yields three slices that pair positions in the node with
 * fractions of the stored picture. Crossing columns with rows gives the corners of the cells.
 * Insets that were not set are worked out from the current picture whenever they are read.
 */
#include "platform/render/EngineScale9Sprite.h"

#include <algorithm>
#include <array>

#include "platform/render/EngineRenderer.h"

namespace {

constexpr float kDefaultInsetShare = 1.0f / 3;
constexpr float kHalfPixel = 0.5f;

/// An edge of a slice: where it is drawn, and at which fraction of the stored picture it cuts.
struct Edge {
    float position;
    float fraction;
};

struct Slice {
    Edge start;
    Edge end;
};

/// One direction of the picture, in its pixels.
struct Axis {
    float length;
    float storedStart;  ///< What a sheet has left of the picture.
    float storedLength;
    // Insets belong to the picture before flipping; `stretchTo` swaps them when it is flipped.
    float startInset;
    float endInset;
    bool flipped;

    // Returns the slices in the order of their positions, from the left or the bottom. With a
    // length of 90 and insets of 30, a target of 40 scales the borders by 40 / 60 to 20 each, and
    // the middle runs from 20 to 20.
    std::array<Slice, 3> stretchTo(float target) const {
        const float first = std::clamp(flipped ? endInset : startInset, 0.0f, length);
        // The second inset gets only what the first leaves, so the two never exceed the picture:
        // 70 and 50 of 90 become 70 and 20.
        const float last = std::clamp(flipped ? startInset : endInset, 0.0f, length - first);

        // Borders that do not fit shrink together, and the middle vanishes.
        const float borderScale = first + last > target ? target / (first + last) : 1;
        const float middleStart = first * borderScale;
        const float middleEnd = target - last * borderScale;

        // A stretched middle keeps half a pixel away from the borders, or filtering would smear them into it.
        const float margin = target > length ? std::min(kHalfPixel, (length - first - last) / 2) : 0;
        return {slice(0, first, 0, middleStart), slice(first + margin, length - last - margin, middleStart, middleEnd),
                slice(length - last, length, middleEnd, target)};
    }

    /// Draws the picture's pixels `from` to `to` between two positions, less what the sheet has cut off.
    Slice slice(float from, float to, float startPosition, float endPosition) const {
        const float scale = to > from ? (endPosition - startPosition) / (to - from) : 0;
        const auto edge = [&](float cut, float position) {
            // A cut in the trimmed margin moves to the nearest stored pixel, and its position
            // follows at the slice's scale. With 10 pixels trimmed at the start and a scale of 1,
            // the edge at 0 is drawn at 10 with fraction 0. A slice that is trimmed away entirely
            // ends with both edges in one place.
            const float kept = std::clamp(cut, storedStart, storedStart + storedLength);
            return Edge{position + (kept - cut) * scale, (kept - storedStart) / storedLength};
        };
        return {edge(from, startPosition), edge(to, endPosition)};
    }
};

}  // namespace

EngineScale9Sprite* EngineScale9Sprite::create() {
    return createObjectFunction<EngineScale9Sprite>();
}

EngineScale9Sprite* EngineScale9Sprite::create(const std::string& fileName) {
    EngineScale9Sprite* sprite = create();
    return sprite->initWithFile(fileName) ? sprite : nullptr;
}

EngineScale9Sprite* EngineScale9Sprite::create(const std::string& fileName, const EngineRect& rect) {
    EngineScale9Sprite* sprite = create(fileName);
    if (sprite) sprite->setTextureRect(rect);
    return sprite;
}

bool EngineScale9Sprite::initWithFile(const std::string& fileName) {
    if (!EngineSprite::initWithFile(fileName)) return false;
    // Reached only after a successful load, so a failed one leaves the old insets.
    insets = {};
    return true;
}

float EngineScale9Sprite::getInsetLeft() const {
    return insets.left.value_or(getOriginalSize().width * kDefaultInsetShare);
}

float EngineScale9Sprite::getInsetRight() const {
    return insets.right.value_or(getOriginalSize().width * kDefaultInsetShare);
}

float EngineScale9Sprite::getInsetTop() const {
    return insets.top.value_or(getOriginalSize().height * kDefaultInsetShare);
}

float EngineScale9Sprite::getInsetBottom() const {
    return insets.bottom.value_or(getOriginalSize().height * kDefaultInsetShare);
}

void EngineScale9Sprite::draw(EngineRenderer& renderer, const EngineTransform& world) {
    const EngineSize& size = getContentSize();
    const EngineSize& original = getOriginalSize();
    // Asked for at the picture's own size, so the rectangle is in picture pixels, already mirrored
    // for a flip.
    const EngineRect stored = getPictureRect(original);
    if (size.isEmpty()) return;
    // Slicing divides by the stored length, so an empty one is left to the plain sprite.
    if (stored.size.isEmpty()) return EngineSprite::draw(renderer, world);

    const Axis across{original.width, stored.origin.x, stored.size.width,
                      getInsetLeft(), getInsetRight(), isFlippedX()};
    const Axis up{original.height, stored.origin.y, stored.size.height, getInsetBottom(), getInsetTop(), isFlippedY()};
    const auto columns = across.stretchTo(size.width);
    const auto rows = up.stretchTo(size.height);

    const EngineMaterial material = getMaterial();
    const EngineColor4B color = getVertexColor(getDisplayedColor(), getDisplayedOpacity());
    const auto corner = [&](const Edge& x, const Edge& y) {
        const EngineVec2 at = world.apply({x.position, y.position});
        const EngineVec2 texCoord = getTexCoord({x.fraction, y.fraction});
        return EngineVertex{at.x, at.y, color, texCoord.x, texCoord.y};
    };
    for (const auto& [bottom, top] : rows) {
        for (const auto& [left, right] : columns) {
            const EngineQuad cell{corner(left, bottom), corner(right, bottom), corner(left, top), corner(right, top)};
            renderer.drawQuad(material, cell, getGlobalZOrder());
        }
    }
}
