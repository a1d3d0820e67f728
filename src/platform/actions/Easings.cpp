/*
 * Drives an inner interval action through a curve. The wrapper takes over the inner action's
 * duration and passes start and stop on to it, but keeps the time itself: only `update` reaches
 * the inner action, never `step`. Each subclass supplies just its `ease` formula.
 */
#include "platform/actions/Easings.h"

#include <algorithm>
#include <numbers>

#include "platform/actions/Tweening.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Subtracting 1 and dividing by 1023 makes the curve meet 0 and 1 exactly; halfway it gives 31 /
// 1023, about 0.03.
float exponentialIn(float t) {
    constexpr float kDoublings = 10;
    return (std::exp2(kDoublings * t) - 1) / (std::exp2(kDoublings) - 1);
}

}  // namespace

bool EngineActionEase::init(EngineActionInterval* action) {
    inner = action;
    return action && initWithDuration(action->getDuration());
}

void EngineActionEase::startWithTarget(EngineNode* node) {
    EngineActionInterval::startWithTarget(node);
    inner->startWithTarget(node);
}

void EngineActionEase::stop() {
    inner->stop();
    EngineActionInterval::stop();
}

void EngineActionEase::update(float progress) {
    // The ends bypass the curve, so rounding in a formula cannot keep the inner action from
    // reaching exactly 0 or 1.
    const bool atAnEnd = progress <= 0 || progress >= 1;
    inner->update(std::clamp(atAnEnd ? progress : ease(progress), 0.f, 1.f));
}

bool EngineEaseRateAction::init(EngineActionInterval* action, float exponent) {
    rate = exponent;
    return EngineActionEase::init(action);
}

bool EngineEaseRateAction::initWithDict(EngineDictionary* description) {
    return init(describedInnerAction<EngineActionInterval>(*description),
                description->floatForKey("rate", kDefaultRate));
}

float EngineEaseIn::ease(float t) const {
    return std::pow(t, getRate());
}

float EngineEaseOut::ease(float t) const {
    return 1 - std::pow(1 - t, getRate());
}

float EngineEaseInOut::ease(float t) const {
    // The second half mirrors the first: at rate 2, 0.25 gives 0.125 and 0.75 gives 0.875.
    const float fromNearerEnd = std::pow(2 * std::min(t, 1 - t), getRate()) / 2;
    return t < 0.5f ? fromNearerEnd : 1 - fromNearerEnd;
}

float EngineEaseSineOut::ease(float t) const {
    return std::sin(t * kPi / 2);
}

float EngineEaseSineInOut::ease(float t) const {
    return (1 - std::cos(t * kPi)) / 2;
}

float EngineEaseExponentialIn::ease(float t) const {
    return exponentialIn(t);
}

float EngineEaseExponentialOut::ease(float t) const {
    return 1 - exponentialIn(1 - t);
}
