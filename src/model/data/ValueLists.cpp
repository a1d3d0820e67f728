/*
 * Converts the elements of a JSON array one by one without filtering, so the result has as many
 * entries as the array, in the same order.
 */
#include "model/data/ValueLists.h"

std::vector<int> toInts(const EngineValueVector& values) {
    std::vector<int> numbers;
    numbers.reserve(values.size());
    for (const EngineValue& value : values) numbers.push_back(value.asInt());
    return numbers;
}

std::vector<int> intsForKey(const EngineValueMap& map, std::string_view key) {
    return toInts(valueVectorForKey(map, key));
}

std::vector<std::string> stringsForKey(const EngineValueMap& map, std::string_view key) {
    std::vector<std::string> texts;
    for (const EngineValue& value : valueVectorForKey(map, key)) texts.push_back(value.asString());
    return texts;
}
