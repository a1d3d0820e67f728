#pragma once

#include "platform/base/Geometry.h"

/// Where a bone stands on its parent, or a picture on its bone. Angles are degrees, counter-clockwise.
struct SkeletonPlacement {
    EngineVec2 position;
    float rotation = 0;
    EngineVec2 scale{1, 1};
    EngineVec2 shear;  ///< further rotation of the x axis alone and of the y axis alone

    EngineTransform toTransform() const;
};
