/*
 * Tracks one finger's first, previous and present location, and its force.
 */
#include "platform/input/EngineTouch.h"

#include "platform/base/CreateObject.h"

EngineTouch* EngineTouch::create(const EngineVec2& location, int fingerId) {
    return createObjectFunction<EngineTouch>(location, fingerId);
}

bool EngineTouch::init(const EngineVec2& start, int fingerId) {
    id = fingerId;
    startLocation = previousLocation = location = start;
    return true;
}

void EngineTouch::moveTo(const EngineVec2& newLocation, float newForce) {
    // The old location moves to previousLocation, so getDelta covers one step: x going from 10 to
    // 14 to 15 gives 1.
    previousLocation = std::exchange(location, newLocation);
    force = newForce;
}
