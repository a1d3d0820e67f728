#pragma once

#include "platform/actions/Actions.h"
#include "platform/scene/EngineNode.h"
#include "ui/animation/AnimationController.h"

/// The small steps that the source files of `AnimationController` share; for those files only.

inline constexpr int kOpaque = 255;
inline constexpr float kQuadratic = 2;

inline std::uint8_t asByte(int value) {
    return static_cast<std::uint8_t>(value);
}

/// Null, which a sequence leaves out, when there is nothing to call or to wait for.
inline EngineFiniteTimeAction* callIfSet(AnimationController::Callback callback) {
    return callback ? CallLambda::create(std::move(callback)) : nullptr;
}

inline EngineFiniteTimeAction* waitIfPositive(float delay) {
    return delay > 0 ? EngineDelayTime::create(delay) : nullptr;
}

/// Swells by `factor` and comes back, each in `halfTime`.
inline EngineFiniteTimeAction* pulse(const EngineNode& node, float factor, float halfTime) {
    return EngineSequence::create(EngineScaleTo::create(halfTime, node.getScale() * factor),
                                  EngineScaleTo::create(halfTime, node.getScale()));
}
