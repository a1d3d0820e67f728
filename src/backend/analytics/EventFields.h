#pragma once

#include <string_view>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/EngineValue.h"

class EngineDictionary;

/// The parameters of one analytics event, in the order of their adding, each in the box that gives its JSON form.
/// A handle: copies share their fields. GL thread only.
class EventFields {
public:
    EventFields();

    /// A key that is set again keeps its place.
    EventFields& text(std::string_view key, std::string_view value);
    EventFields& textUnlessEmpty(std::string_view key, std::string_view value);
    EventFields& number(std::string_view key, double value);
    EventFields& flag(std::string_view key, bool value);
    /// A text that holds the map as JSON.
    EventFields& json(std::string_view key, const EngineValueMap& value);

    EngineDictionary* get() const { return dictionary; }

private:
    AutoManagedPtr<EngineDictionary> dictionary;
};
