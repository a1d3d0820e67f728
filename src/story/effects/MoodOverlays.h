#pragma once

#include "story/effects/OverlayEffect.h"

/// The moods that a story can lay over the stage. GL thread only.

/// Darkens the stage from the moment it is made, and further with an animated start.
class FadeOutOverlay : public OverlayEffect {
public:
    bool init() override;

protected:
    void startEffect(Callback done) override;
    void endEffect(Callback done) override;

private:
    AutoManagedPtr<EngineSprite> newestShade;
};

/// A blue haze in a frame of mist, which comes out of white and goes back into it.
class DreamingOverlay : public OverlayEffect {
public:
    bool init() override;
    EngineSprite* getTransitionSprite() override;

protected:
    void startEffect(Callback done) override;
    void endEffect(Callback done) override;
};

class BlackAndWhiteOverlay : public OverlayEffect {
public:
    bool init() override;
};

/// Grey, with a lunge of the camera at each end.
class FlashbackOverlay : public BlackAndWhiteOverlay {
protected:
    void startEffect(Callback done) override;
    void endEffect(Callback done) override { startEffect(std::move(done)); }
};

/// Drains the colour over a number of seconds.
class BlackAndWhiteTimedOverlay : public OverlayEffect {
public:
    static BlackAndWhiteTimedOverlay* create(float seconds);
    using OverlayEffect::init;
    bool init(float seconds);

    using OverlayEffect::draw;
    void draw(EngineLayer* layer, float dt) override;

private:
    static constexpr float kHeadStartSeconds = 0.01f;

    float elapsed = kHeadStartSeconds;
    float duration = 0;
};
