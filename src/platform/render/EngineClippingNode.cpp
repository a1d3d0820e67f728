/*
 * Draws a node's children through a rectangle, a stencil or both, and keeps the stencil in the
 * scene while a running clip uses it. Uses are counted over all clips, since a stencil may be
 * shared.
 */
#include "platform/render/EngineClippingNode.h"

#include <unordered_map>

#include "platform/render/EngineRenderer.h"

namespace {

/// For each stencil, how many clips in the scene use it. Never destroyed, since clips may outlive statics.
std::unordered_map<const EngineNode*, int>& stencilUsers() {
    static auto* const users = new std::unordered_map<const EngineNode*, int>;
    return *users;
}

}  // namespace

EngineClippingNode* EngineClippingNode::create(EngineNode* stencil) {
    auto* clip = createObjectFunction<EngineClippingNode>();
    clip->setStencil(stencil);
    return clip;
}

EngineClippingNode* EngineClippingNode::createWithRect(const EngineRect& region) {
    EngineClippingNode* clip = create();
    clip->setClippingRegion(region);
    return clip;
}

EngineClippingNode::~EngineClippingNode() {
    setStencilInScene(false);
}

void EngineClippingNode::setStencil(EngineNode* newStencil) {
    if (newStencil == stencil) return;
    // Must come before the assignment, because the use being given up is that of the stencil
    // `stencil` still points to.
    setStencilInScene(false);
    stencil = newStencil;
    setStencilInScene(isRunning());
}

void EngineClippingNode::onEnter() {
    setStencilInScene(true);
    EngineNode::onEnter();
}

void EngineClippingNode::onExit() {
    EngineNode::onExit();
    setStencilInScene(false);
}

void EngineClippingNode::setStencilInScene(bool inScene) {
    // The flag lets each clip count once, however often it is told the same. With two clips
    // sharing a stencil the count is 2; the first to leave makes it 1 and the stencil stays, the
    // second makes it 0 and takes it out.
    if (!stencil || inScene == keepsStencilInScene) return;
    keepsStencilInScene = inScene;

    // A stencil that is also somebody's child comes and goes with that parent.
    const bool isOurs = stencil->getParent() == nullptr;
    if (inScene) {
        ++stencilUsers()[stencil];
        if (isOurs) stencil->enterScene();
    } else if (--stencilUsers()[stencil] == 0) {
        stencilUsers().erase(stencil);
        if (isOurs) stencil->exitScene();
    }
}

void EngineClippingNode::visit(EngineRenderer& renderer, const EngineTransform& parentWorld) {
    if (!isVisible()) return;

    const EngineTransform world = worldTransformUnder(parentWorld);
    beforeDraw();
    if (region) renderer.pushScissor(world.applyToRect(*region));
    if (stencil) {
        drawThroughStencil(renderer, world);
    } else {
        drawWithChildren(renderer, world);
    }
    if (region) renderer.popScissor();
    afterDraw();
}

void EngineClippingNode::drawThroughStencil(EngineRenderer& renderer, const EngineTransform& world) {
    // The order matters: what is drawn before `beginStencilContent` forms the mask, and what
    // follows it is masked. The stencil gets this node's transform as its parent's.
    renderer.beginStencil(alphaThreshold, inverted, getGlobalZOrder());
    stencil->visit(renderer, world);
    renderer.beginStencilContent();
    drawWithChildren(renderer, world);
    renderer.endStencil();
}
