#pragma once

#include <string>

#include "platform/base/EngineRef.h"

class EngineArray;
class EngineDictionary;

/// Engine containers to and from compact JSON; every server request is printed here. It keeps no state, so any thread
/// may use it on containers of its own.
class RefJsonConverter : public EngineRef {
public:
    static RefJsonConverter* sharedConverter();

    /// Keys come in byte order at every level, or else in each dictionary's own. An object of a class without a JSON
    /// form, which includes `EngineDouble`, is left out.
    static std::string strFrom(const EngineDictionary* dictionary, bool sortKeys);

    /// Autoreleased; null when the text does not parse or has another root. Every number becomes a `JsonNumber`.
    static EngineDictionary* dictionaryFrom(const char* text);
    static EngineArray* arrayFrom(const char* text);
    /// Whether `dictionaryFrom` would succeed.
    static bool isStrJSON(const char* text);
};
