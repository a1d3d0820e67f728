/*
 * Keeps the stack of scenes and shows its top, with an optional cross-fade. Pushing and popping
 * only record what is wanted; `showTop` then makes the change, moving the old scene to `fadingOut`
 * and entering the new one. `advanceFade` counts the time, and `finishFade` lets the old scene
 * exit. Until then both are drawn, the new one over the old.
 */
#include "platform/scene/SceneStack.h"

#include <algorithm>
#include <cmath>

#include "platform/render/EngineRenderTexture.h"
#include "platform/render/EngineRenderer.h"
#include "platform/render/EngineSprite.h"

void SceneStack::replaceAll(EngineScene* scene) {
    dropAbove(0);
    // A null scene is not pushed, which leaves the stack empty.
    push(scene, 0);
}

void SceneStack::push(EngineScene* scene, float crossFadeSeconds) {
    if (!scene) return;
    requestedFade = crossFadeSeconds;
    stack.emplace_back(scene);
}

void SceneStack::popToRoot() {
    dropAbove(1);
}

void SceneStack::dropAbove(std::size_t keptCount) {
    requestedFade = 0;
    // Popped scenes stay referenced in `dropped` until `showTop` can call their cleanup.
    for (; stack.size() > keptCount; stack.pop_back()) dropped.push_back(stack.back());
}

void SceneStack::showTop() {
    const AutoManagedPtr<EngineScene> top = stack.empty() ? nullptr : stack.back();
    const float fade = std::exchange(requestedFade, 0.f);

    if (top.get() != running.get()) {
        // An earlier fade ends first, so its old scene exits before `fadingOut` is overwritten. If
        // that same scene is now on top again, it exits before it enters.
        finishFade();
        fadingOut = running;
        fadeSeconds = fade;
        fadeElapsed = 0;
        if (fade <= 0) finishFade();
        running = top;
    }
    for (EngineScene* scene : std::exchange(dropped, {})) {
        // A scene that has been pushed again since it was dropped is still in use and keeps its
        // state.
        if (std::ranges::find(stack, scene, &AutoManagedPtr<EngineScene>::get) == stack.end()) scene->cleanup();
    }
    if (top) top->enterScene();
}

void SceneStack::advanceFade(float dt) {
    fadeElapsed += dt;
    if (fadeElapsed >= fadeSeconds) finishFade();
}

void SceneStack::finishFade() {
    fadePicture.reset();
    // `fadingOut` is emptied before the exit runs, so a nested call finds nothing to finish.
    if (const auto scene = std::exchange(fadingOut, nullptr)) scene->exitScene();
}

void SceneStack::draw(EngineRenderer& renderer, const EngineSize& window) {
    if (fadingOut) {
        fadingOut->visit(renderer, EngineTransform::IDENTITY);
        if (running) drawFadingIn(renderer, window);
    } else if (running) {
        running->visit(renderer, EngineTransform::IDENTITY);
    }
}

// The scene fades as one picture: fading its nodes one by one would let them show through each other.
void SceneStack::drawFadingIn(EngineRenderer& renderer, const EngineSize& window) {
    if (!fadePicture) {
        // Made on the first frame of a fade and reused until it ends. Sizes round up to cover a
        // fractional window: 1080.5 gives 1081.
        fadePicture = EngineRenderTexture::create(static_cast<int>(std::ceil(window.width)),
                                                  static_cast<int>(std::ceil(window.height)));
        if (!fadePicture) return;
    }
    fadePicture->beginWithClear(EngineColor4F::BLACK);
    running->visit(renderer, EngineTransform::IDENTITY);
    fadePicture->end();

    EngineSprite* picture = fadePicture->getSprite();
    picture->setAnchorPoint(EngineVec2::ZERO);
    // The ratio stays below 1, because `advanceFade` ends the fade once the time is reached, and a
    // fade of 0 or less never gets here. After 0.5 of 2 seconds the picture has a quarter of
    // `kOpaque`.
    picture->setOpacity(static_cast<std::uint8_t>(EngineNode::kOpaque * fadeElapsed / fadeSeconds));
    renderer.beginStratum();
    picture->visit(renderer, EngineTransform::IDENTITY);
}
