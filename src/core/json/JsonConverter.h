#pragma once

#include <string>

#include "platform/base/EngineValue.h"

/// Engine values to and from compact JSON. Design data is digested in this form, so it must not change by a byte.
/// A value map keeps its keys in byte order, so its text is sorted whatever `sortKeys` says. Any thread.
class JsonConverter {
public:
    JsonConverter() = delete;

    static std::string strFromValueMap(const EngineValueMap& map, bool sortKeys);
    static std::string strFromValueVector(const EngineValueVector& vector, bool sortKeys);
    /// An object with this one member.
    static std::string strFromKeyValue(const char* key, const EngineValue& value, bool sortKeys);

    /// Empty when the text does not parse or has another root. Every number becomes a double.
    static EngineValueMap valueMapFrom(const char* text);
    static EngineValueVector valueVectorFrom(const char* text);
};
