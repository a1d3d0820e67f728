/*
 * Changes a node's opacity, tint, timer percentage or picture as an action's progress runs from 0
 * to 1. The fade, tint and progress actions keep the end value from `init` and read the starting
 * value from the node in `startWithTarget`, which must therefore come before `update`. The frame
 * animation needs no starting value and picks a picture from the progress alone.
 */
#include "platform/actions/AppearanceActions.h"

#include <algorithm>

#include "platform/actions/Tweening.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/render/EngineSprite.h"

namespace {

/// The low eight bits of the number's whole part.
std::uint8_t describedChannel(const EngineDictionary& description, const char* key) {
    constexpr double kChannelValues = 256;
    // The remainder comes first because converting a double beyond the range of int is undefined.
    // 300 gives 44 and -1 gives 255; an infinite number has NaN as its remainder, and so gives 0.
    const double wrapped = std::fmod(description.doubleForKey(key), kChannelValues);
    return std::isnan(wrapped) ? 0 : static_cast<std::uint8_t>(static_cast<int>(wrapped));
}

}  // namespace

EngineFadeTo* EngineFadeTo::create(float seconds, std::uint8_t opacity) {
    return createObjectFunction<EngineFadeTo>(seconds, opacity);
}

bool EngineFadeTo::init(float seconds, std::uint8_t opacity) {
    to = opacity;
    return initWithDuration(seconds);
}

bool EngineFadeTo::initWithDict(EngineDictionary* description) {
    return init(describedDuration(*description), static_cast<std::uint8_t>(description->intForKey("opacity")));
}

void EngineFadeTo::startWithTarget(EngineNode* node) {
    EngineActionInterval::startWithTarget(node);
    // Read at the start and not at creation, so a fade later in a sequence goes on from the
    // opacity that the earlier steps left.
    from = node->getOpacity();
}

void EngineFadeTo::update(float progress) {
    if (EngineNode* node = getTarget()) node->setOpacity(between(from, to, progress));
}

EngineFadeIn* EngineFadeIn::create(float seconds) {
    // The node is not made transparent first: an opaque one shows no change.
    return createObjectFunction<EngineFadeIn>(seconds, EngineNode::kOpaque);
}

EngineFadeOut* EngineFadeOut::create(float seconds) {
    return createObjectFunction<EngineFadeOut>(seconds, std::uint8_t{0});
}

EngineTintTo* EngineTintTo::create(float seconds, const EngineColor3B& color) {
    return createObjectFunction<EngineTintTo>(seconds, color);
}

bool EngineTintTo::init(float seconds, const EngineColor3B& color) {
    to = color;
    return initWithDuration(seconds);
}

bool EngineTintTo::initWithDict(EngineDictionary* description) {
    const auto channel = [&](const char* key) { return describedChannel(*description, key); };
    return init(describedDuration(*description), {channel("red"), channel("green"), channel("blue")});
}

void EngineTintTo::startWithTarget(EngineNode* node) {
    EngineActionInterval::startWithTarget(node);
    from = node->getColor();
}

void EngineTintTo::update(float progress) {
    if (EngineNode* node = getTarget()) {
        node->setColor(
            {between(from.r, to.r, progress), between(from.g, to.g, progress), between(from.b, to.b, progress)});
    }
}

EngineProgressTo* EngineProgressTo::create(float seconds, float percentage) {
    return createObjectFunction<EngineProgressTo>(seconds, percentage);
}

bool EngineProgressTo::init(float seconds, float percentage) {
    to = percentage;
    return initWithDuration(seconds);
}

void EngineProgressTo::startWithTarget(EngineNode* node) {
    EngineActionInterval::startWithTarget(node);
    if (const auto* timer = dynamic_cast<EngineProgressTimer*>(node)) from = timer->getPercentage();
}

void EngineProgressTo::update(float progress) {
    if (auto* timer = dynamic_cast<EngineProgressTimer*>(getTarget()))
        timer->setPercentage(std::lerp(from, to, progress));
}

EngineAnimate* EngineAnimate::create(Frames pictures, float secondsPerFrame) {
    return createObjectFunction<EngineAnimate>(std::move(pictures), secondsPerFrame);
}

bool EngineAnimate::init(Frames pictures, float secondsPerFrame) {
    frames = std::move(pictures);
    // The size is read from `frames`, since `pictures` has been moved from. Eight frames of 0.1
    // seconds last 0.8.
    return !frames.empty() && initWithDuration(secondsPerFrame * frames.size());
}

void EngineAnimate::update(float progress) {
    auto* sprite = dynamic_cast<EngineSprite*>(getTarget());
    if (!sprite || frames.empty()) return;
    // With 4 frames, progress 0.5 shows index 2; progress 1 would give 4, so it is held to 3.
    sprite->setSpriteFrame(frames[std::min(static_cast<std::size_t>(progress * frames.size()), frames.size() - 1)]);
}
