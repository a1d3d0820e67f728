#pragma once

#include <string>
#include <string_view>

#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineValue.h"

/// Reads property lists, XML or binary, found through the search paths. A missing or damaged file, or one with
/// another root than the one asked for, gives an empty result or null. Any thread.
struct PropertyList {
    static EngineValue parse(std::string_view bytes);
    static EngineValue readValue(std::string_view fileName);
    static EngineValueMap readValueMap(std::string_view fileName);
    static EngineValueVector readValueVector(std::string_view fileName);

    /// As containers in the file's order, autoreleased: every scalar is an `EngineString`, and empty texts, arrays
    /// and dictionaries are dropped.
    static EngineDictionary* readDictionary(std::string_view fileName);
    static EngineArray* readArray(std::string_view fileName);

    /// The binary form, which keeps every text as it is. Null values are left out.
    static std::string serialize(const EngineValue& root);
};
