/*
 * Draws a part of a sprite's picture, either a rectangle or a fan of triangles. The setters store
 * the values, and each `draw` builds the shape from them anew. Shapes are worked out in fractions
 * of the picture, with (0, 0) at the bottom left, and `vertexAt` turns each fraction into a
 * position, a texture coordinate and a colour. The sprite supplies the material and its own
 * colour, while the timer supplies the tint and opacity inherited from its parents.
 */
#include "platform/render/EngineProgressTimer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/render/EngineRenderer.h"

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// The corners that a clockwise sweep from twelve o'clock passes.
constexpr std::array<EngineVec2, 4> kClockwiseCorners = {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}};

/// A fan around the first vertex: the centre, twelve o'clock, up to four corners and the end of the sweep.
constexpr size_t kMostFanVertices = 7;
// Five triangles that share vertex 0. A fan of n vertices uses the first 3 * (n - 2) entries.
constexpr std::array<uint16_t, 15> kFanIndices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};

// Not a number fails the comparison and becomes 0.
float withinUnit(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// Where a ray from a point of the unit square leaves it; the angle is clockwise from straight up.
EngineVec2 exitPoint(const EngineVec2& from, float angle) {
    const EngineVec2 direction{std::sin(angle), std::cos(angle)};
    const auto reach = [](float start, float step) {
        // A ray parallel to an axis never reaches that axis's sides, so the other axis decides.
        // From (0.5, 0.5) straight right, the reach is 0.5 and the exit is (1, 0.5).
        return step == 0 ? INFINITY : ((step > 0 ? 1 : 0) - start) / step;
    };
    return from + direction * std::min(reach(from.x, direction.x), reach(from.y, direction.y));
}

float clockAngleOfCorner(const EngineVec2& from, const EngineVec2& corner) {
    const float angleOnTheRight = std::atan2(std::abs(corner.x - from.x), corner.y - from.y);
    // The side is told by the corner itself, not by its offset, so a midpoint on the left or right
    // edge still gets its corners in rising order.
    return corner.x > 0 ? angleOnTheRight : kFullTurn - angleOnTheRight;
}

}  // namespace

EngineProgressTimer* EngineProgressTimer::create(EngineSprite* sprite) {
    auto* timer = createObjectFunction<EngineProgressTimer>();
    timer->setSprite(sprite);
    return timer;
}

EngineProgressTimer::EngineProgressTimer() {
    EngineNode::setAnchorPoint(EngineVec2::CENTER);
}

bool EngineProgressTimer::initWithSprite(EngineSprite* newSprite) {
    setSprite(newSprite);
    return init();
}

void EngineProgressTimer::setSprite(EngineSprite* newSprite) {
    sprite = newSprite;
    // Without a sprite the timer keeps the size it had.
    if (sprite) setContentSize(sprite->getContentSize());
}

void EngineProgressTimer::setPercentage(float newPercentage) {
    percentage = newPercentage > 0 ? std::min(newPercentage, kFullPercentage) : 0;
}

void EngineProgressTimer::setMidpoint(const EngineVec2& point) {
    midpoint = {withinUnit(point.x), withinUnit(point.y)};
}

void EngineProgressTimer::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The sprite is not a child, so opacity is not handed down to it by the node tree.
    if (sprite) sprite->updateDisplayedOpacity(parentOpacity);
    EngineNode::updateDisplayedOpacity(parentOpacity);
}

void EngineProgressTimer::draw(EngineRenderer& renderer, const EngineTransform& world) {
    // Zero needs its own test: a bar whose change rate is 0 on both axes would otherwise be drawn
    // whole.
    if (!sprite || percentage == 0) return;
    if (type == Type::Bar) {
        drawBar(renderer, world);
    } else {
        drawSweep(renderer, world);
    }
}

EngineVertex EngineProgressTimer::vertexAt(const EngineVec2& fraction) const {
    const EngineRect picture = sprite->getPictureRect(sprite->getContentSize());
    const EngineVec2 at = picture.origin + picture.size.toVec2() * fraction;
    const EngineVec2 texCoord = sprite->getTexCoord(fraction);

    const EngineColor3B& own = sprite->getColor();
    const EngineColor3B& tint = getDisplayedColor();
    const EngineColor3B color{scaleChannel(own.r, tint.r), scaleChannel(own.g, tint.g), scaleChannel(own.b, tint.b)};
    // Takes the sprite's own opacity, not its displayed one, which already contains the parent's
    // and would count it twice.
    const uint8_t opacity = scaleChannel(sprite->getOpacity(), getDisplayedOpacity());
    return {at.x, at.y, sprite->getVertexColor(color, opacity), texCoord.x, texCoord.y};
}

void EngineProgressTimer::drawBar(EngineRenderer& renderer, const EngineTransform& world) const {
    const float missing = 1 - percentage / kFullPercentage;
    // Rates are stored unchecked, so the extent is clamped here to stay within the picture.
    const EngineVec2 extent{withinUnit(1 - barChangeRate.x * missing), withinUnit(1 - barChangeRate.y * missing)};
    const EngineVec2 from = reversed ? EngineVec2::ONE - midpoint : midpoint;
    // The missing part is split around the midpoint. At 25 percent with rate (1, 0) and midpoint
    // (0, 0.5), the bar spans x from 0 to 0.25; reversed, from 0.75 to 1.
    const EngineVec2 low = from * (EngineVec2::ONE - extent);
    const EngineVec2 high = low + extent;

    const EngineQuad quad{vertexAt(low), vertexAt({high.x, low.y}), vertexAt({low.x, high.y}), vertexAt(high)};
    renderer.drawQuads(sprite->getMaterial(), {&quad, 1}, world, getGlobalZOrder());
}

void EngineProgressTimer::drawSweep(EngineRenderer& renderer, const EngineTransform& world) const {
    // A reversed sweep is the mirror image of a clockwise one.
    const auto mirrored = [&](const EngineVec2& point) { return reversed ? EngineVec2{1 - point.x, point.y} : point; };
    // The midpoint is mirrored here and again in `add`, so it ends up where it was set while the
    // sweep around it runs backwards.
    const EngineVec2 centre = mirrored(midpoint);
    const EngineVec2 noon{centre.x, 1};
    const float sweep = kFullTurn * (percentage / kFullPercentage);

    std::array<EngineVertex, kMostFanVertices> fan;
    size_t count = 0;
    const auto add = [&](const EngineVec2& point) { fan[count++] = vertexAt(mirrored(point)); };
    add(centre);
    add(noon);
    for (const EngineVec2& corner : kClockwiseCorners) {
        // Corners come in rising angle, so the first one beyond the sweep ends the search. At 50
        // percent about the centre, those at 45 and 135 degrees are added and the one at 225 stops
        // it: five vertices, three triangles.
        if (clockAngleOfCorner(centre, corner) > sweep) break;
        add(corner);
    }
    // The sine of a full turn is not exactly zero in floating point, so a full sweep closes on the
    // noon point itself.
    add(percentage == kFullPercentage ? noon : exitPoint(centre, sweep));

    renderer.drawTriangles(sprite->getMaterial(), std::span(fan).first(count),
                           std::span(kFanIndices).first(3 * (count - 2)), world, getGlobalZOrder());
}
