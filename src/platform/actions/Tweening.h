#pragma once

#include <cmath>
#include <cstdint>

#include "platform/actions/EngineAction.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/Geometry.h"

/// What the actions' source files share: blending values and reading descriptions.
/// Each `between` gives exactly `to` at the progress 1.

inline EngineVec2 between(const EngineVec2& from, const EngineVec2& to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

inline std::uint8_t between(std::uint8_t from, std::uint8_t to, float progress) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * progress));
}

inline float describedDuration(const EngineDictionary& description) {
    return description.floatForKey("duration");
}

inline EngineVec2 describedPair(const EngineDictionary& description, const char* xKey, const char* yKey) {
    return {description.floatForKey(xKey), description.floatForKey(yKey)};
}

/// The action that a nested description builds, when that is an `Action`.
template <class Action>
Action* describedAction(EngineRef* description) {
    return dynamic_cast<Action*>(EngineAction::createWithDict(dynamic_cast<EngineDictionary*>(description)));
}

template <class Action>
Action* describedInnerAction(const EngineDictionary& description) {
    return describedAction<Action>(description.objectForKey("action"));
}
