/*
 * Stores shapes and turns each into a convex outline of two half circles every time it is drawn. A
 * dot is a segment of no length, whose half circles meet in a full one.
 */
#include "platform/render/EngineDrawNode.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/render/EngineRenderer.h"

namespace {

// Both ends of the half circle are included, so 17 points make 16 steps of 11.25 degrees.
constexpr size_t kPointsPerEnd = 17;
constexpr size_t kOutlinePoints = 2 * kPointsPerEnd;

/// The outline is convex, so a fan from its first point fills it.
constexpr auto kOutlineIndices = [] {
    std::array<uint16_t, 3 * (kOutlinePoints - 2)> indices = {};
    for (size_t i = 0; i < kOutlinePoints - 2; ++i) {
        // Slot `3 * i` keeps its initial 0, the fan's shared point: (0, 1, 2), (0, 2, 3) and so
        // on, 32 triangles for 34 points.
        indices[3 * i + 1] = static_cast<uint16_t>(i + 1);
        indices[3 * i + 2] = static_cast<uint16_t>(i + 2);
    }
    return indices;
}();

}  // namespace

EngineDrawNode* EngineDrawNode::create() {
    return createObjectFunction<EngineDrawNode>();
}

void EngineDrawNode::drawDot(const EngineVec2& centre, float radius, const EngineColor4F& color) {
    drawSegment(centre, centre, radius, color);
}

void EngineDrawNode::drawSegment(const EngineVec2& from, const EngineVec2& to, float radius,
                                 const EngineColor4F& color) {
    segments.push_back({from, to, radius, color.toBytes()});
}

void EngineDrawNode::draw(EngineRenderer& renderer, const EngineTransform& world) {
    for (const Segment& segment : segments) {
        const uint8_t alpha = scaleChannel(segment.color.a, getDisplayedOpacity());
        const EngineColor4B color = premultiply(EngineColor4B(segment.color.rgb(), alpha));
        // A dot has no direction to normalise, and any heading gives the same circle.
        const EngineVec2 heading =
            segment.from == segment.to ? EngineVec2{1, 0} : (segment.to - segment.from).normalized();

        std::array<EngineVertex, kOutlinePoints> outline;
        for (size_t i = 0; i < kPointsPerEnd; ++i) {
            const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / (kPointsPerEnd - 1);
            // The reach swings from one side (i = 0) through straight ahead (i = 8) to the other
            // side (i = 16). The far end uses its opposite, so the points run once round the shape
            // without crossing.
            const EngineVec2 reach =
                (heading * std::sin(angle) - heading.perpendicular() * std::cos(angle)) * segment.radius;
            outline[i] = {segment.to.x + reach.x, segment.to.y + reach.y, color};
            outline[kPointsPerEnd + i] = {segment.from.x - reach.x, segment.from.y - reach.y, color};
        }
        renderer.drawTriangles({.programState = getGLProgramState()}, outline, kOutlineIndices, world,
                               getGlobalZOrder());
    }
}
