#pragma once

#include "platform/java/JavaMethod.h"

/// The static methods of the engine's own Java class.
struct JavaEngineSupport {
    static constexpr const char* kClassName = "com/palvex/KVL/Marvane2/EngineSupport";

    static constexpr JavaMethod<std::string()> getDeviceModel{kClassName, "getDeviceModel"};
    static constexpr JavaMethod<void()> clearUserDefault{kClassName, "clearUserDefault"};
    static constexpr JavaMethod<void()> performHapticFeedback{kClassName, "performHapticFeedback"};
};
