/*
 * Keeps a texture the size of the visible stage and a sprite that shows it through the mood's
 * shader. Init goes through setGLProgram, which makes both; after that the owner's calls of draw
 * refresh the texture. onStart and onEnd choose between the subclass's animation and calling
 * `done` directly.
 */
#include "story/effects/OverlayEffect.h"

#include "platform/render/EngineRenderTexture.h"
#include "platform/scene/EngineDirector.h"
#include "story/effects/MoodOverlays.h"
#include "story/stage/WindowPicture.h"

bool OverlayEffect::init() {
    return initWithProgram(nullptr);
}

// Subclasses call this before they add nodes of their own, so that the picture lies beneath those.
bool OverlayEffect::initWithProgram(EngineShaderProgram* program) {
    if (!EngineLayer::init()) return false;

    setGLProgram(program);
    // Null when the texture could not be made, which fails the whole init.
    return renderTexture;
}

void OverlayEffect::setGLProgram(EngineShaderProgram* program) {
    if (stageSprite) stageSprite->removeFromParent();

    const EngineSize size = EngineDirector::get().getVisibleSize();
    renderTexture = EngineRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!renderTexture) return;

    stageSprite = renderTexture->detachSprite();
    stageSprite->setGLProgram(program);
    stageSprite->setPosition(size.center());
    addChild(stageSprite);
}

void OverlayEffect::draw(EngineLayer* layer, float) {
    // Without a layer the texture is not cleared either, so the last picture stays up.
    if (!layer || !renderTexture) return;

    // Drawn with the frame's other targets, before the screen: GL then works on it while nothing else in the frame
    // can wait for it, as a read-back or an upload would.
    renderTexture->beginWithClear(EngineColor4F::CLEAR);
    layer->visit();
    renderTexture->end();
}

void OverlayEffect::onStart(Callback done, bool animated) {
    if (animated) return startEffect(std::move(done));
    if (done) done();
}

void OverlayEffect::onEnd(Callback done, bool animated) {
    if (animated) return endEffect(std::move(done));
    if (done) done();
}

// A mood without an animation of its own, such as BlackAndWhiteOverlay, thus calls `done` before
// onStart returns, even when animated.
void OverlayEffect::startEffect(Callback done) {
    if (done) done();
}

void OverlayEffect::endEffect(Callback done) {
    if (done) done();
}

EngineSprite* OverlayEffect::getTransitionSprite() {
    return takeWindowPicture(*this);
}

OverlayEffect* createOverlayEffect(std::string_view name) {
    if (name == "FadeOut") return createObjectFunction<FadeOutOverlay>();
    if (name == "Dreaming") return createObjectFunction<DreamingOverlay>();
    if (name == "Flashback") return createObjectFunction<FlashbackOverlay>();
    if (name == "BlackAndWhite") return createObjectFunction<BlackAndWhiteOverlay>();
    return nullptr;
}
