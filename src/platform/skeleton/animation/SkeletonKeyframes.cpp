#include "platform/skeleton/animation/SkeletonKeyframes.h"

#include <cmath>

namespace {

constexpr int kMaxSolverSteps = 20;
constexpr float kSolverTolerance = 1e-5f;

/// One coordinate of a cubic Bézier curve that runs from 0 to 1.
class UnitCubic {
public:
    UnitCubic(float first, float second)
        : linear(3 * first), square(3 * (second - first) - linear), cube(1 - linear - square) {}

    float at(float t) const { return ((cube * t + square) * t + linear) * t; }

    /// The t at which a rising curve reaches `target`: Newton's method, halving where a step would leave the bracket.
    float solve(float target) const {
        float low = 0;
        float high = 1;
        float t = target;
        for (int step = 0; step < kMaxSolverSteps; ++step) {
            const float error = at(t) - target;
            if (std::abs(error) < kSolverTolerance) break;

            (error > 0 ? high : low) = t;
            const float slope = (3 * cube * t + 2 * square) * t + linear;
            const float better = slope > 0 ? t - error / slope : low;
            t = better > low && better < high ? better : (low + high) / 2;
        }
        return t;
    }

private:
    float linear;
    float square;
    float cube;
};

}  // namespace

SkeletonCurve SkeletonCurve::bezier(EngineVec2 first, EngineVec2 second) {
    // Control points outside the span would make time run backward.
    first.x = std::clamp(first.x, 0.0f, 1.0f);
    second.x = std::clamp(second.x, 0.0f, 1.0f);
    return {Shape::Bezier, first, second};
}

float SkeletonCurve::progress(float elapsed) const {
    if (shape == Shape::Linear) return elapsed;
    if (shape == Shape::Stepped) return 0;
    return UnitCubic(first.y, second.y).at(UnitCubic(first.x, second.x).solve(elapsed));
}
