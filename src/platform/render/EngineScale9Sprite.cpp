#include "platform/render/EngineScale9Sprite.h"

#include <algorithm>
#include <array>

#include "platform/render/EngineRenderer.h"

namespace {

constexpr float kDefaultInsetShare = 1.0f / 3;
constexpr size_t kLinesPerAxis = 4;

/// A line of the grid: where it is drawn, and at which fraction of the stored picture it cuts.
struct GridLine {
    float position;
    float fraction;
};

/// One direction of the picture, in its pixels.
struct Axis {
    float length;
    float storedStart;  ///< What a sheet has left of the picture.
    float storedLength;
    float startInset;
    float endInset;
    bool flipped;

    std::array<GridLine, kLinesPerAxis> stretchTo(float target) const {
        const float first = std::clamp(flipped ? endInset : startInset, 0.0f, length);
        const float last = std::clamp(flipped ? startInset : endInset, 0.0f, length - first);

        // Borders that do not fit shrink together, and the middle vanishes.
        const float borderScale = first + last > target ? target / (first + last) : 1;
        const float middle = length - first - last;
        const float middleScale = middle > 0 ? (target - (first + last) * borderScale) / middle : 0;

        const std::array<float, kLinesPerAxis> cuts = {0, first, length - last, length};
        std::array<GridLine, kLinesPerAxis> lines = {};
        for (size_t i = 0; i < kLinesPerAxis; ++i) {
            const float cut = std::clamp(cuts[i], storedStart, storedStart + storedLength);
            const bool inEndBorder = cut >= cuts[2] && (middle > 0 || i >= kLinesPerAxis / 2);
            const float position = inEndBorder
                                       ? target - (length - cut) * borderScale
                                       : std::min(cut, first) * borderScale + std::max(cut - first, 0.0f) * middleScale;
            lines[i] = {position, (cut - storedStart) / storedLength};
        }
        return lines;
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
    const EngineRect stored = getPictureRect(original);
    if (size.isEmpty()) return;
    if (stored.size.isEmpty()) return EngineSprite::draw(renderer, world);

    const Axis across{original.width, stored.origin.x, stored.size.width,
                      getInsetLeft(), getInsetRight(), isFlippedX()};
    const Axis up{original.height, stored.origin.y, stored.size.height, getInsetBottom(), getInsetTop(), isFlippedY()};
    const auto columns = across.stretchTo(size.width);
    const auto rows = up.stretchTo(size.height);

    const EngineMaterial material = getMaterial();
    const EngineColor4B color = getVertexColor(getDisplayedColor(), getDisplayedOpacity());
    const auto corner = [&](size_t column, size_t row) {
        const EngineVec2 at = world.apply({columns[column].position, rows[row].position});
        const EngineVec2 texCoord = getTexCoord({columns[column].fraction, rows[row].fraction});
        return EngineVertex{at.x, at.y, color, texCoord.x, texCoord.y};
    };
    for (size_t y = 0; y + 1 < kLinesPerAxis; ++y) {
        for (size_t x = 0; x + 1 < kLinesPerAxis; ++x) {
            const EngineQuad cell{corner(x, y), corner(x + 1, y), corner(x, y + 1), corner(x + 1, y + 1)};
            renderer.drawQuad(material, cell, getGlobalZOrder());
        }
    }
}
