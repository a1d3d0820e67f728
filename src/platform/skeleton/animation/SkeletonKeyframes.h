#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/base/Geometry.h"

/// How a value travels from one key to the next: evenly, not at all until the next key, or along a Bézier easing.
class SkeletonCurve {
public:
    SkeletonCurve() = default;
    static SkeletonCurve stepped() { return {Shape::Stepped, {}, {}}; }
    /// The cubic from (0, 0) to (1, 1) with these two control points.
    static SkeletonCurve bezier(EngineVec2 first, EngineVec2 second);

    /// The share of the way that is behind once `elapsed` (0 to 1) of the time has passed.
    float progress(float elapsed) const;

private:
    enum class Shape { Linear, Stepped, Bezier };

    SkeletonCurve(Shape shape, EngineVec2 first, EngineVec2 second) : shape(shape), first(first), second(second) {}

    Shape shape = Shape::Linear;
    EngineVec2 first;
    EngineVec2 second;
};

template <class Value>
struct SkeletonKey {
    float time = 0;
    Value value;
    SkeletonCurve curve;
};

/// In rising order of time.
template <class Value>
using SkeletonKeys = std::vector<SkeletonKey<Value>>;

/// The values of the keys on either side of a moment, and how far the way between them has come.
template <class Value>
struct SkeletonKeySpan {
    const Value& from;
    const Value& to;
    float progress;
};

/// Empty before the first key; from the last key on, both ends are that key.
template <class Value>
std::optional<SkeletonKeySpan<Value>> keysAround(const SkeletonKeys<Value>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonKey<Value>::time);
    if (next == keys.begin()) return std::nullopt;

    const SkeletonKey<Value>& last = next[-1];
    if (next == keys.end()) return SkeletonKeySpan<Value>{last.value, last.value, 0};
    const float elapsed = (time - last.time) / (next->time - last.time);
    return SkeletonKeySpan<Value>{last.value, next->value, last.curve.progress(elapsed)};
}
