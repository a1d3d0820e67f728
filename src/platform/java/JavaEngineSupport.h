#pragma once

#include "platform/java/JavaMethod.h"

/// The static methods of the engine's own Java class.
struct JavaEngineSupport {
    static constexpr const char* className = "com/palvex/KVL/Marvane2/EngineSupport";

    static constexpr JavaMethod<std::string()> getDeviceModel{className, "getDeviceModel"};
    static constexpr JavaMethod<void()> clearUserDefault{className, "clearUserDefault"};
    static constexpr JavaMethod<void()> performHapticFeedback{className, "performHapticFeedback"};
};
