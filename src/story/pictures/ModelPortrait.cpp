/*
 * Renders one model into a new texture. The model is moved for the drawing, visited between the
 * begin and end of the render target, and then given back its old anchor and position.
 */
#include "story/pictures/ModelPortrait.h"

#include "platform/render/EngineRenderTexture.h"
#include "story/characters/Model.h"

namespace {

void drawEvenIfHidden(EngineNode& node) {
    const bool wasVisible = node.isVisible();
    node.setVisible(true);
    node.visit();
    node.setVisible(wasVisible);
}

}  // namespace

EngineRenderTexture* renderPortrait(Model& model, EngineSize size, EngineVec2 focus, EngineVec2 position,
                                    EngineSprite* mask) {
    auto* target = EngineRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return nullptr;

    const EngineVec2 formerAnchor = model.getAnchorPoint();
    const EngineVec2 formerPosition = model.getPosition();
    // An anchor is a share of the content size: focus (50, 150) in a model of 100 x 200 gives
    // (0.5, 0.75), and setPosition then places exactly that point.
    model.setAnchorPoint({focus.x / model.getContentSize().width, focus.y / model.getContentSize().height});
    model.setPosition(position);

    target->beginWithClear(EngineColor4F::CLEAR);
    model.visit();
    if (mask) drawEvenIfHidden(*mask);
    target->endAndRender();

    model.setAnchorPoint(formerAnchor);
    model.setPosition(formerPosition);
    return target;
}
