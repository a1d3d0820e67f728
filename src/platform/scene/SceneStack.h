#pragma once

#include <vector>

#include "platform/scene/EngineScene.h"

/// The director's scenes: which one is on top, which one runs, and the cross-fade from one to the next.
/// A scene that is covered leaves and waits; one that is dropped is cleaned up as well. GL thread only.
class SceneStack {
public:
    void replaceAll(EngineScene* scene);
    void push(EngineScene* scene, float crossFadeSeconds);
    void popToRoot();
    /// Makes the scene on top the running one.
    void showTop();

    EngineScene* getRunning() const { return running; }
    bool isFading() const { return fadingOut || requestedFade > 0; }

    void advanceFade(float dt);
    void draw(EngineRenderer& renderer, const EngineSize& window);

private:
    void finishFade();
    void dropAbove(std::size_t keptCount);
    void drawFadingIn(EngineRenderer& renderer, const EngineSize& window);

    std::vector<AutoManagedPtr<EngineScene>> stack;
    std::vector<AutoManagedPtr<EngineScene>> dropped;  ///< Off the stack, and waiting for their cleanup.
    AutoManagedPtr<EngineScene> running;
    AutoManagedPtr<EngineScene> fadingOut;
    AutoManagedPtr<EngineRenderTexture> fadePicture;
    float requestedFade = 0;
    float fadeSeconds = 0;
    float fadeElapsed = 0;
};
