/*
 * Fills the content rectangle with one colour, kept as the node's own colour and opacity so that a
 * parent's cascades reach it too.
 */
#include "platform/scene/EngineLayerColor.h"

#include "platform/render/EngineRenderer.h"
#include "platform/scene/EngineDirector.h"

EngineLayerColor* EngineLayerColor::create(const EngineColor4B& fill) {
    return create(fill, EngineDirector::get().getWinSize());
}

EngineLayerColor* EngineLayerColor::create(const EngineColor4B& fill, const EngineSize& size) {
    return createObjectFunction<EngineLayerColor>(fill, size);
}

bool EngineLayerColor::init(const EngineColor4B& fill, const EngineSize& size) {
    setContentSize(size);
    setColor(fill.rgb());
    setOpacity(fill.a);
    return true;
}

void EngineLayerColor::draw(EngineRenderer& renderer, const EngineTransform& world) {
    // A parent that cascades can bring this to 0 while the layer's own opacity is higher.
    if (getDisplayedOpacity() == 0) return;

    // Premultiplied, white at opacity 128 becomes 128 in all four channels.
    const EngineColor4B fill = premultiply(EngineColor4B(getDisplayedColor(), getDisplayedOpacity()));
    const auto [width, height] = getContentSize();
    // Corners are in node space; `world` places them.
    const EngineQuad quad{{0, 0, fill}, {width, 0, fill}, {0, height, fill}, {width, height, fill}};
    renderer.drawQuads({.programState = getGLProgramState()}, {&quad, 1}, world, getGlobalZOrder());
}
