#pragma once

#include "platform/scene/EngineLayer.h"

/// A layer filled with its colour, at its opacity. GL thread only.
class EngineLayerColor : public EngineLayer {
public:
    /// Covers the window.
    static EngineLayerColor* create(const EngineColor4B& fill);
    static EngineLayerColor* create(const EngineColor4B& fill, const EngineSize& size);
    using EngineLayer::init;
    bool init(const EngineColor4B& fill, const EngineSize& size);

    void draw(EngineRenderer& renderer, const EngineTransform& world) override;
};
