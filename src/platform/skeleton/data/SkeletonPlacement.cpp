/*
 * Turns a placement into a transform by rotating and scaling each axis on its own.
 */
#include "platform/skeleton/data/SkeletonPlacement.h"

#include <cmath>

namespace {

EngineVec2 direction(float degrees) {
    const float radians = degreesToRadians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

EngineTransform SkeletonPlacement::toTransform() const {
    const EngineVec2 xTurn = direction(rotation + shear.x);
    const EngineVec2 yTurn = shear.y == shear.x ? xTurn : direction(rotation + shear.y);
    // The y axis is a quarter turn ahead of its direction, hence -sin and cos: rotation 90 with
    // scale 2, 1 gives 0, 2, -1, 0.
    return {xTurn.x * scale.x, xTurn.y * scale.x, -yTurn.y * scale.y, yTurn.x * scale.y, position.x, position.y};
}
