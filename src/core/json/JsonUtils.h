#pragma once

#include <map>
#include <string>

#include "platform/base/EngineValue.h"

class EngineRef;

/// Strict JSON through RapidJSON; this is how design data is read. Nesting beyond `kMaxNestingDepth` does not parse.
/// Any thread. While the director is paused, the two `toEngine` functions give up and return nothing.
namespace veskutils::json {

bool isValid(const std::string& text);

/// The null value for a text that is empty or does not parse. A number that fits an int stays one.
EngineValue toEngineValue(const std::string& text);
/// Null for an empty text, a `JsonNull` for one that does not parse. Unless autoreleased, the caller must release it.
EngineRef* toEngineObject(const std::string& text, bool autorelease);

/// Compact text. Whatever JSON has no form for is written as null.
std::string fromEngineValue(const EngineValue& value);
std::string fromEngineObject(const EngineRef* object);

/// Each member of the top-level object as compact text.
std::map<std::string, std::string> innerJsonMap(const std::string& text);
/// One member of the top-level object as compact text; empty when there is none.
std::string innerJson(const std::string& text, const std::string& name);

}  // namespace veskutils::json
