#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

class EngineDictionary;

/// Reads the keys of one node's description, each by its kind and with its default. It only views the dictionary.
class NodeDescription {
public:
    NodeDescription(const EngineDictionary* dictionary) : dictionary(dictionary) {}

    std::optional<std::string_view> find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key).has_value(); }

    std::string text(std::string_view key, std::string_view fallback = {}) const;
    bool flag(std::string_view key, bool fallback) const;
    int integer(std::string_view key, int fallback) const;
    float number(std::string_view key, float fallback) const;
    EngineVec2 point(std::string_view key, EngineVec2 fallback = {}) const;
    EngineSize size(std::string_view key, EngineSize fallback = {}) const;
    /// A flag that "false" clears too, as only two keys are.
    bool engineBoolean(std::string_view key) const;

    std::vector<EngineDictionary*> children() const;

private:
    const EngineDictionary* dictionary;
};
