/*
 * Wraps nodes and settings in one JSON object and parses it into a dictionary.
 */
#include "support/TestLayout.h"

#include <algorithm>

#include "core/json/RefJsonConverter.h"
#include "platform/base/EngineDictionary.h"

EngineDictionary* layoutOf(const std::string& children, const std::string& format) {
    std::string json = "{'settings':{" + format + "},'children':[" + children + "]}";
    // This also turns apostrophes inside values into double quotes.
    std::ranges::replace(json, '\'', '"');
    return RefJsonConverter::dictionaryFrom(json.c_str());
}
