#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

/// Unwinds the reading of a skeleton file from wherever it turns out to be damaged. It never leaves `SkeletonJson`.
struct DamagedSkeletonFile {
    static void unless(bool sound) {
        if (!sound) throw DamagedSkeletonFile{};
    }

    /// Passes on the result of a look-up by name, which must have found something.
    static int unlessFound(int index) {
        unless(index >= 0);
        return index;
    }
};

/// A checked view of one value of a skeleton file. An absent or null value gives the fallback or an empty list;
/// a value of another type than the one asked for throws `DamagedSkeletonFile`.
class SkeletonJsonField {
public:
    explicit SkeletonJsonField(const rapidjson::Value* value = nullptr, std::string_view key = {});

    /// Its name in the object that holds it.
    std::string_view getKey() const { return key; }
    bool isPresent() const { return value != nullptr; }
    bool isText() const;

    SkeletonJsonField operator[](const char* memberName) const;
    std::vector<SkeletonJsonField> members() const;
    std::vector<SkeletonJsonField> elements() const;

    float number(float fallback = 0) const;
    int integer(int fallback = 0) const;
    /// A whole number that is at least 0 and below `count`.
    int index(size_t count) const;
    bool flag(bool fallback) const;
    std::string text(std::string_view fallback = {}) const;
    /// From "rrggbbaa" or "rrggbb"; white when absent.
    EngineColor4F color() const;
    std::vector<float> numbers() const;
    /// Two members of this object as a vector.
    EngineVec2 pair(const char* xName, const char* yName, float fallback = 0) const;

private:
    const rapidjson::Value* value;
    std::string_view key;
};
