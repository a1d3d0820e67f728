/*
 * Turns the string values of a layout dictionary into typed ones. The typed getters go through
 * `find`, so a missing key or a null dictionary ends in the caller's fallback; only
 * `engineBoolean` and `children` ask the dictionary directly.
 */
#include "ui/layout/NodeDescription.h"

#include "platform/base/EngineArray.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineDictionary.h"
#include "ui/layout/LuxUtils.h"

std::optional<std::string_view> NodeDescription::find(std::string_view key) const {
    // The view points into the dictionary's own string, so it must not outlive that entry; `text`
    // makes a copy.
    const auto* value = dictionary ? dictionary->objectForKey<EngineString>(key) : nullptr;
    return value ? std::optional<std::string_view>(value->getString()) : std::nullopt;
}

std::string NodeDescription::text(std::string_view key, std::string_view fallback) const {
    return std::string(find(key).value_or(fallback));
}

bool NodeDescription::flag(std::string_view key, bool fallback) const {
    const auto value = find(key);
    return value ? LuxUtils::boolFromString(*value) : fallback;
}

int NodeDescription::integer(std::string_view key, int fallback) const {
    const auto value = find(key);
    return value ? LuxUtils::intFromString(*value) : fallback;
}

float NodeDescription::number(std::string_view key, float fallback) const {
    const auto value = find(key);
    return value ? LuxUtils::floatFromString(*value) : fallback;
}

EngineVec2 NodeDescription::point(std::string_view key, EngineVec2 fallback) const {
    const auto value = find(key);
    // The fallback serves twice: here for a missing key, and in the parser, which is given it
    // along with the text.
    return value ? LuxUtils::pointFromString(*value, fallback) : fallback;
}

EngineSize NodeDescription::size(std::string_view key, EngineSize fallback) const {
    const auto value = find(key);
    return value ? LuxUtils::sizeFromString(*value, fallback) : fallback;
}

bool NodeDescription::engineBoolean(std::string_view key) const {
    return dictionary && dictionary->boolForKey(key);
}

std::vector<EngineDictionary*> NodeDescription::children() const {
    std::vector<EngineDictionary*> descriptions;
    if (const EngineArray* elements = dictionary ? dictionary->arrayForKey("children") : nullptr) {
        for (EngineRef* element : *elements) {
            // Elements of another kind are skipped, so an index here can differ from the one in
            // the array. The pointers are borrowed from it.
            if (auto* child = dynamic_cast<EngineDictionary*>(element)) descriptions.push_back(child);
        }
    }
    return descriptions;
}
