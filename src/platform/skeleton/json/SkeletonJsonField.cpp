/*
 * Wraps a rapidjson value so that each read either gives a checked result, falls back because the
 * value is absent, or throws. Look-ups return further fields, so a chain of them may run through
 * absent objects and still end in the fallback. The lists, colours and pairs are built on the
 * simpler readers and share their checks. Fields point into the parsed document and own nothing,
 * so they must not outlive it.
 */
#include "platform/skeleton/json/SkeletonJsonField.h"

#include <rapidjson/document.h>

#include <charconv>
#include <cmath>
#include <limits>

// A JSON null is stored as a null pointer, which lets the other methods treat it like a missing
// value with a single test.
SkeletonJsonField::SkeletonJsonField(const rapidjson::Value* value, std::string_view key)
    : value(value && !value->IsNull() ? value : nullptr), key(key) {}

bool SkeletonJsonField::isText() const {
    return value && value->IsString();
}

SkeletonJsonField SkeletonJsonField::operator[](const char* memberName) const {
    if (!value) return SkeletonJsonField();

    DamagedSkeletonFile::unless(value->IsObject());
    const auto member = value->FindMember(memberName);
    // The field keeps the requested name even when the member is missing.
    return SkeletonJsonField(member == value->MemberEnd() ? nullptr : &member->value, memberName);
}

std::vector<SkeletonJsonField> SkeletonJsonField::members() const {
    if (!value) return {};

    DamagedSkeletonFile::unless(value->IsObject());
    std::vector<SkeletonJsonField> fields;
    for (const auto& member : value->GetObject()) fields.emplace_back(&member.value, member.name.GetString());
    return fields;
}

std::vector<SkeletonJsonField> SkeletonJsonField::elements() const {
    if (!value) return {};

    DamagedSkeletonFile::unless(value->IsArray());
    std::vector<SkeletonJsonField> fields;
    for (const rapidjson::Value& element : value->GetArray()) fields.emplace_back(&element);
    return fields;
}

float SkeletonJsonField::number(float fallback) const {
    if (!value) return fallback;

    // The range is tested on the double, because converting one beyond the range of `float` is
    // undefined.
    DamagedSkeletonFile::unless(value->IsNumber() && std::abs(value->GetDouble()) <= std::numeric_limits<float>::max());
    return static_cast<float>(value->GetDouble());
}

int SkeletonJsonField::integer(int fallback) const {
    if (!value) return fallback;

    // A number written with a fraction, such as 3.0, is a double to rapidjson and throws here.
    DamagedSkeletonFile::unless(value->IsInt());
    return value->GetInt();
}

// An absent value counts as 0, which passes only when `count` is at least 1.
int SkeletonJsonField::index(size_t count) const {
    const int position = integer();
    DamagedSkeletonFile::unless(position >= 0 && static_cast<size_t>(position) < count);
    return position;
}

bool SkeletonJsonField::flag(bool fallback) const {
    if (!value) return fallback;

    DamagedSkeletonFile::unless(value->IsBool());
    return value->GetBool();
}

std::string SkeletonJsonField::text(std::string_view fallback) const {
    if (!value) return std::string(fallback);

    DamagedSkeletonFile::unless(value->IsString());
    return value->GetString();
}

EngineColor4F SkeletonJsonField::color() const {
    constexpr std::string_view kWhite = "ffffffff";
    constexpr int kHexadecimal = 16;

    std::string digits = text(kWhite);
    if (digits.size() == kWhite.size() - 2) digits += "ff";
    uint32_t rgba = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), rgba, kHexadecimal).ptr;
    // Parsing stops at the first character that is not a hexadecimal digit, so `end` must have
    // reached the end of the text. "ff8000" was extended to "ff8000ff" and gives red 255, green
    // 128, blue 0 and alpha 255.
    DamagedSkeletonFile::unless(digits.size() == kWhite.size() && end == digits.data() + digits.size());

    const auto byteAt = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return EngineColor4F(EngineColor4B(byteAt(24), byteAt(16), byteAt(8), byteAt(0)));
}

std::vector<float> SkeletonJsonField::numbers() const {
    std::vector<float> list;
    for (const SkeletonJsonField& element : elements()) list.push_back(element.number());
    return list;
}

EngineVec2 SkeletonJsonField::pair(const char* xName, const char* yName, float fallback) const {
    return {(*this)[xName].number(fallback), (*this)[yName].number(fallback)};
}
