/*
 * Draws a node on a transparent ground as large as the window and returns the result as a sprite.
 */
#include "story/stage/WindowPicture.h"

#include "platform/render/EngineRenderTexture.h"
#include "platform/scene/EngineDirector.h"

EngineSprite* takeWindowPicture(EngineNode& node) {
    EngineRenderTexture* target =
        node.renderToTexture({0, 0}, EngineDirector::get().getWinSize(), EngineColor4F::CLEAR);
    if (!target) return nullptr;

    EngineSprite* picture = target->detachSprite();
    // Anchored here, it covers the window from position (0, 0).
    picture->setAnchorPoint({0, 0});
    picture->setBlendFunc(EngineBlendFunc::straightAlpha());
    return picture;
}
