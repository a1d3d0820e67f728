#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ValueAccessors.h"

/// Reads the arrays of design data as typed lists. Anything but an array gives an empty list. Any thread.

std::vector<int> toInts(const EngineValueVector& values);
std::vector<int> intsForKey(const EngineValueMap& map, std::string_view key);
std::vector<std::string> stringsForKey(const EngineValueMap& map, std::string_view key);

/// A `T` made from each element's map. An element that is no map counts as an empty one, so positions are kept.
template <class T>
std::vector<T> recordsForKey(const EngineValueMap& map, std::string_view key) {
    std::vector<T> records;
    for (const EngineValue& element : valueVectorForKey(map, key)) records.emplace_back(element.asValueMap());
    return records;
}
