#pragma once

#include <vector>

#include "platform/base/EngineRef.h"
#include "platform/base/Geometry.h"

/// One finger from the moment it lands until it lifts; the same object throughout. Locations are world points.
/// GL thread only.
class EngineTouch : public EngineRef {
public:
    static EngineTouch* create(const EngineVec2& location, int fingerId = 0);

    int getId() const { return id; }
    const EngineVec2& getLocation() const { return location; }
    const EngineVec2& getStartLocation() const { return startLocation; }
    EngineVec2 getDelta() const { return location - previousLocation; }
    /// 0 on screens that do not measure it.
    float getCurrentForce() const { return force; }

    bool init(const EngineVec2& start, int fingerId);
    void moveTo(const EngineVec2& newLocation, float newForce = 0);

private:
    int id = 0;
    EngineVec2 startLocation;
    EngineVec2 previousLocation;
    EngineVec2 location;
    float force = 0;
};

using EngineTouches = std::vector<EngineTouch*>;
