#pragma once

#include "platform/base/Color.h"
#include "platform/base/EngineValue.h"
#include "platform/base/Geometry.h"

/// Typed reading of a value map: the value under the key, converted, or the caller's default when the key is missing
/// or holds the wrong kind (null or a container where a scalar is wanted). Any thread.

int intForKey(const EngineValueMap& map, std::string_view key, int fallback = 0);
float floatForKey(const EngineValueMap& map, std::string_view key, float fallback = 0);
double doubleForKey(const EngineValueMap& map, std::string_view key, double fallback = 0);
bool boolForKey(const EngineValueMap& map, std::string_view key, bool fallback = false);
std::string stringForKey(const EngineValueMap& map, std::string_view key, std::string fallback = {});

/// "r, g, b"; components that the text lacks keep the default's.
EngineColor3B color3BForKey(const EngineValueMap& map, std::string_view key, EngineColor3B fallback);
/// "x, y, z w", with no comma before the fourth number; components that the text lacks keep the default's.
EngineVec4 vec4fForKey(const EngineValueMap& map, std::string_view key, EngineVec4 fallback);

inline const EngineValueVector kEmptyValueVector;
inline const EngineValueMap kEmptyValueMap;

/// These refer into the map or to the default, so a default that is given must outlive the result.
const EngineValue& valueForKey(const EngineValueMap& map, std::string_view key,
                               const EngineValue& fallback = EngineValue::Null);
const EngineValueVector& valueVectorForKey(const EngineValueMap& map, std::string_view key,
                                           const EngineValueVector& fallback = kEmptyValueVector);
const EngineValueMap& valueMapForKey(const EngineValueMap& map, std::string_view key,
                                     const EngineValueMap& fallback = kEmptyValueMap);

/// Of a temporary map the result is a copy.
EngineValue valueForKey(EngineValueMap&& map, std::string_view key, EngineValue&& fallback = {});
EngineValueVector valueVectorForKey(EngineValueMap&& map, std::string_view key, EngineValueVector&& fallback = {});
EngineValueMap valueMapForKey(EngineValueMap&& map, std::string_view key, EngineValueMap&& fallback = {});

/// Any scalar converts to any other, so these three are one test; null passes it too.
inline bool isValueNumber(const EngineValue& value) {
    return !value.isContainer();
}
inline bool isValueString(const EngineValue& value) {
    return !value.isContainer();
}
inline bool isValueBool(const EngineValue& value) {
    return !value.isContainer();
}
