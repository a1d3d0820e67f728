/*
 * Reads typed values out of a map by key, with a fallback. The lookups start from the const
 * valueForKey(), which answers a missing key with its default, and the typed ones then test the
 * kind of what they got. Scalars share scalarForKey(), while colours and vectors are parsed from
 * the stored text. The overloads for temporary maps return by value, as a reference could outlive
 * the map.
 */
#include "platform/base/ValueAccessors.h"

#include <utility>

#include "platform/base/Numbers.h"

namespace {

// The member pointer chooses the conversion. A missing key arrives as EngineValue::Null, which is
// no scalar, and so takes the same way out as a container.
template <class T>
T scalarForKey(const EngineValueMap& map, std::string_view key, T (EngineValue::*convert)() const, T fallback) {
    const EngineValue& value = valueForKey(map, key);
    if (!value.isScalar()) return fallback;
    return (value.*convert)();
}

}  // namespace

int intForKey(const EngineValueMap& map, std::string_view key, int fallback) {
    return scalarForKey(map, key, &EngineValue::asInt, fallback);
}

float floatForKey(const EngineValueMap& map, std::string_view key, float fallback) {
    return scalarForKey(map, key, &EngineValue::asFloat, fallback);
}

double doubleForKey(const EngineValueMap& map, std::string_view key, double fallback) {
    return scalarForKey(map, key, &EngineValue::asDouble, fallback);
}

bool boolForKey(const EngineValueMap& map, std::string_view key, bool fallback) {
    return scalarForKey(map, key, &EngineValue::asBool, fallback);
}

std::string stringForKey(const EngineValueMap& map, std::string_view key, std::string fallback) {
    return scalarForKey(map, key, &EngineValue::asString, std::move(fallback));
}

EngineColor3B color3BForKey(const EngineValueMap& map, std::string_view key, EngineColor3B fallback) {
    EngineColor3B color = fallback;
    // The colour starts as the fallback and the scanner stops at the first mismatch: "10, 20" over
    // (1, 2, 3) gives (10, 20, 3).
    NumberScanner(stringForKey(map, key)).readList(color.r, color.g, color.b);
    return color;
}

EngineVec4 vec4fForKey(const EngineValueMap& map, std::string_view key, EngineVec4 fallback) {
    EngineVec4 vector = fallback;
    // Only blanks may stand before the fourth number: "1, 2, 3, 4" stops at the third comma, and w
    // keeps the fallback's value.
    NumberScanner(stringForKey(map, key)).readList(vector.x, vector.y, vector.z).read(vector.w);
    return vector;
}

const EngineValue& valueForKey(const EngineValueMap& map, std::string_view key, const EngineValue& fallback) {
    const auto entry = map.find(key);
    return entry != map.end() ? entry->second : fallback;
}

const EngineValueVector& valueVectorForKey(const EngineValueMap& map, std::string_view key,
                                           const EngineValueVector& fallback) {
    const EngineValue& value = valueForKey(map, key);
    return value.isVector() ? value.asValueVector() : fallback;
}

const EngineValueMap& valueMapForKey(const EngineValueMap& map, std::string_view key, const EngineValueMap& fallback) {
    const EngineValue& value = valueForKey(map, key);
    return value.isMap() ? value.asValueMap() : fallback;
}

EngineValue valueForKey(EngineValueMap&& map, std::string_view key, EngineValue&& fallback) {
    // A named rvalue reference is an lvalue, so this reaches the const overload and not itself.
    // The return copies the result while both temporaries still live.
    return valueForKey(std::as_const(map), key, fallback);
}

EngineValueVector valueVectorForKey(EngineValueMap&& map, std::string_view key, EngineValueVector&& fallback) {
    const EngineValue& value = valueForKey(std::as_const(map), key);
    if (value.isVector()) return value.asValueVector();
    return std::move(fallback);
}

EngineValueMap valueMapForKey(EngineValueMap&& map, std::string_view key, EngineValueMap&& fallback) {
    const EngineValue& value = valueForKey(std::as_const(map), key);
    if (value.isMap()) return value.asValueMap();
    // The fallback is the caller's to give away, so it is moved, whereas a found map is copied.
    return std::move(fallback);
}
