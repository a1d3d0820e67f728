/*
 * Boxes each value by its kind and stores it under its key in one dictionary; the setters return
 * the object itself, so calls can be chained.
 */
#include "backend/analytics/EventFields.h"

#include "core/json/JsonConverter.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineDictionary.h"

EventFields::EventFields() : dictionary(EngineDictionary::create()) {}

EventFields& EventFields::text(std::string_view key, std::string_view value) {
    dictionary->setObject(value, key);
    return *this;
}

EventFields& EventFields::textUnlessEmpty(std::string_view key, std::string_view value) {
    // An empty value does not clear the key: whatever was stored there before stays.
    return value.empty() ? *this : text(key, value);
}

EventFields& EventFields::number(std::string_view key, double value) {
    // Ids and counts arrive as double, which holds every 32-bit integer exactly.
    dictionary->setObject(JsonNumber::create(value), key);
    return *this;
}

EventFields& EventFields::flag(std::string_view key, bool value) {
    dictionary->setObject(EngineBool::create(value), key);
    return *this;
}

EventFields& EventFields::json(std::string_view key, const EngineValueMap& value) {
    return text(key, JsonConverter::strFromValueMap(value, false));
}
