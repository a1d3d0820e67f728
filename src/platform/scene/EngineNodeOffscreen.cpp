/*
 * Draws a node into a texture instead of the window. The variants differ in the parent transform
 * and texture size they choose, and `renderUnder` does the drawing for them. The node's real
 * ancestors take no part in placing it. Pixel tests use the same path with a small probe texture.
 * Results can be null when no texture could be made.
 */
#include "platform/base/AutoreleasePool.h"
#include "platform/render/EngineRenderTexture.h"
#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineNode.h"

namespace {

/// Draws the node as a child of an imaginary parent, which leaves the node itself untouched.
EngineRenderTexture* renderUnder(const EngineTransform& parentWorld, EngineNode& node, const EngineSize& size,
                                 const EngineColor4F& clear) {
    auto* target = EngineRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return nullptr;

    target->beginWithClear(clear);
    node.visit(EngineDirector::get().getRenderer(), parentWorld);
    target->endAndRender();
    return target;
}

/// The parent transform under which the node's world transform is `wanted`, whatever its own placement.
EngineTransform parentGiving(const EngineTransform& wanted, const EngineNode& node) {
    // Multiplying by the node's local transform in `visit` cancels the inverse, which leaves
    // `wanted`.
    return wanted * node.getNodeToParentTransform().inverse();
}

}  // namespace

EngineRenderTexture* EngineNode::renderToTexture(const EngineVec2& offset, const EngineSize& size,
                                                 const EngineColor4F& clear) {
    // `offset` is the point in the parent's space that comes to the texture's origin.
    return renderUnder(EngineTransform::translation(-offset), *this, size, clear);
}

EngineRenderTexture* EngineNode::renderToTextureAutoFit(const EngineColor4F& clear, int left, int extraWidth,
                                                        int extraHeight, int bottom) {
    const EngineRect box = getBoundingBox();
    // For a box at (10, 20) of 100 x 50, with left 4, bottom 3 and extras of 8 and 6, the offset
    // is (6, 17) and the size 108 x 56.
    return renderToTexture(box.origin - EngineVec2(left, bottom), box.size + EngineSize(extraWidth, extraHeight),
                           clear);
}

EngineRenderTexture* EngineNode::renderToTextureAutoFitToSize(const EngineSize& size, const EngineColor4F& clear,
                                                              int left, int extraWidth, int extraHeight, int bottom) {
    const EngineSize box = getBoundingBox().size;
    // The fit below divides by both sides of the box.
    if (box.isEmpty()) return nullptr;

    const EngineSize inner = size - EngineSize(left + extraWidth, extraHeight + bottom);
    const EngineVec2 restingScale = scale;
    // The box already includes the present scale, so the ratio multiplies it: an unturned node at
    // scale 2 with a box 100 wide and 50 to fill gets scale 1. The old scale may return only after
    // drawing.
    setScale(scale.x * inner.width / box.width, scale.y * inner.height / box.height);
    EngineRenderTexture* result = renderToTextureAutoFit(clear, left, extraWidth, extraHeight, bottom);
    setScale(restingScale.x, restingScale.y);
    return result;
}

EngineRenderTexture* EngineNode::renderToTextureTransform(const EngineSize& size, const EngineVec2& at,
                                                          float scaleFactor, float angle) {
    // A temporary node turns position, scale and angle into a transform by the usual rules. It
    // replaces the node's own placement.
    EngineNode placement;
    placement.setPosition(at);
    placement.setScale(scaleFactor);
    placement.setRotation(angle);
    return renderUnder(parentGiving(placement.getNodeToParentTransform(), *this), *this, size, EngineColor4F::CLEAR);
}

EngineColor4B EngineNode::getColorAtPoint(const EngineVec2& worldPoint) {
    constexpr EngineSize kProbeSize{32, 32};
    AutoreleasePool pool;

    // Moves the tested point to the origin, where pixel (0, 0) is read: node point (12, 7) gives a
    // shift of (-12, -7). The colour is returned by value, so it outlives the local pool.
    const EngineTransform pointAtOrigin = EngineTransform::translation(-convertToNodeSpace(worldPoint));
    const auto* probe = renderUnder(parentGiving(pointAtOrigin, *this), *this, kProbeSize, EngineColor4F::CLEAR);
    return probe ? probe->readPixel(0, 0) : EngineColor4B::CLEAR;
}

bool EngineNode::isPointNonTransparent(const EngineVec2& worldPoint) {
    return getColorAtPoint(worldPoint).a != 0;
}
