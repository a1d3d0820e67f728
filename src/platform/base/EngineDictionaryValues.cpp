// A dictionary's typed readers and setters, and its making from a value tree.

#include "platform/base/EngineDictionary.h"
#include "platform/base/Numbers.h"

namespace {

constexpr std::string_view kListSeparator = ", ";

std::string textOf(int value) {
    return std::to_string(value);
}
std::string textOf(double value) {
    return formatFixed(value);
}

// The fold appends from left to right, so the order of the arguments is kept: the ints 255, 0 and
// 10 give "255, 0, 10".
template <class First, class... Others>
std::string listOf(First first, Others... others) {
    std::string text = textOf(first);
    (text.append(kListSeparator).append(textOf(others)), ...);
    return text;
}

// Calls back into visitArray and visitDict, so the recursion is as deep as the tree. Null means
// "leave out", which setObject and addObject do by ignoring it. Only containers empty in the
// source are dropped: a map whose single value is an empty text still becomes an empty dictionary.
AutoManagedPtr<EngineRef> objectFrom(const EngineValue& value) {
    if (value.isVector()) return EngineDictionary::visitArray(value.asValueVector());
    if (value.isMap()) return EngineDictionary::visitDict(value.asValueMap());
    std::string text = value.asString();
    if (text.empty()) return nullptr;
    return makeManaged<EngineString>(std::move(text));
}

}  // namespace

AutoManagedPtr<EngineDictionary> EngineDictionary::visitDict(const EngineValueMap& map) {
    if (map.empty()) return nullptr;
    auto dictionary = makeManaged<EngineDictionary>();
    // The temporary pointer holds the new object until the end of the statement, by which time the
    // dictionary has retained it.
    for (const auto& [key, value] : map) dictionary->setObject(objectFrom(value), key);
    return dictionary;
}

AutoManagedPtr<EngineArray> EngineDictionary::visitArray(const EngineValueVector& vector) {
    if (vector.empty()) return nullptr;
    auto array = makeManaged<EngineArray>();
    array->reserve(vector.size());
    // Elements left out close the gap: "a", an empty text and "b" give two elements, with "b" at
    // index 1.
    for (const EngineValue& value : vector) array->addObject(objectFrom(value));
    return array;
}

std::string EngineDictionary::stringForKey(Key key, std::string fallback) const {
    if (const auto* text = objectForKey<EngineString>(key)) return text->getString();
    return fallback;
}

int EngineDictionary::intForKey(Key key, int fallback) const {
    const EngineRef* object = objectForKey(key);
    // A text that is present but does not begin with a number gives 0, not the fallback.
    if (const auto* text = dynamic_cast<const EngineString*>(object)) return text->intValue();
    if (const auto* number = dynamic_cast<const JsonNumber*>(object)) return number->intValue;
    if (const auto* integer = dynamic_cast<const EngineInteger*>(object)) return integer->getValue();
    return fallback;
}

float EngineDictionary::floatForKey(Key key, float fallback) const {
    return static_cast<float>(doubleForKey(key, fallback));
}

// An EngineInteger gives the fallback here, although intForKey reads it.
double EngineDictionary::doubleForKey(Key key, double fallback) const {
    const EngineRef* object = objectForKey(key);
    if (const auto* text = dynamic_cast<const EngineString*>(object)) return text->doubleValue();
    if (const auto* number = dynamic_cast<const JsonNumber*>(object)) return number->doubleValue;
    return fallback;
}

// A present but empty text gives false even when the fallback is true. A JsonNumber is not read as
// a flag and gives the fallback.
bool EngineDictionary::boolForKey(Key key, bool fallback) const {
    const EngineRef* object = objectForKey(key);
    if (const auto* text = dynamic_cast<const EngineString*>(object)) return text->boolValue();
    if (const auto* flag = dynamic_cast<const EngineBool*>(object)) return flag->getValue();
    return fallback;
}

// The result is not retained for the caller, so an array found here may go away once its key is
// removed or set again.
EngineArray* EngineDictionary::arrayForKey(Key key, EngineArray* fallback) const {
    auto* array = objectForKey<EngineArray>(key);
    return array ? array : fallback;
}

EngineDictionary* EngineDictionary::dictForKey(Key key, EngineDictionary* fallback) const {
    auto* dictionary = objectForKey<EngineDictionary>(key);
    return dictionary ? dictionary : fallback;
}

EngineColor3B EngineDictionary::color3BForKey(std::string_view key, EngineColor3B fallback) const {
    EngineColor3B color = fallback;
    // The text is a temporary that lives to the end of this statement, so the scan has to finish
    // within it. A missing key gives an empty text and so keeps the fallback; with the fallback
    // 10, 20, 30 the text "1,2" gives 1, 2, 30.
    NumberScanner(stringForKey(key)).readList(color.r, color.g, color.b);
    return color;
}

EngineColor4F EngineDictionary::color4FForKey(std::string_view key, EngineColor4F fallback) const {
    EngineColor4F color = fallback;
    NumberScanner(stringForKey(key)).readList(color.r, color.g, color.b, color.a);
    return color;
}

EngineVec2 EngineDictionary::pointForKey(std::string_view key, EngineVec2 fallback) const {
    EngineVec2 point = fallback;
    NumberScanner(stringForKey(key)).readList(point.x, point.y);
    return point;
}

EngineSize EngineDictionary::sizeForKey(std::string_view key, EngineSize fallback) const {
    // The fallback makes the round trip through a vector too, so that a component missing from the
    // text is still filled from it.
    return EngineSize(pointForKey(key, fallback.toVec2()));
}

void EngineDictionary::setObject(std::string_view text, Key key) {
    // The text is copied, so the caller's may go away. An empty one is stored as well, unlike in
    // visitDict.
    setObject(makeManaged<EngineString>(std::string(text)), key);
}

void EngineDictionary::setObject(int value, Key key) {
    // textOf gives a std::string, which selects the text overload above.
    setObject(textOf(value), key);
}
void EngineDictionary::setObject(double value, Key key) {
    setObject(textOf(value), key);
}

void EngineDictionary::setObject(EngineColor3B color, std::string_view key) {
    setObject(listOf(color.r, color.g, color.b), key);
}

void EngineDictionary::setObject(EngineColor4F color, std::string_view key) {
    setObject(listOf(color.r, color.g, color.b, color.a), key);
}

void EngineDictionary::setObject(EngineVec2 point, std::string_view key) {
    setObject(listOf(point.x, point.y), key);
}
void EngineDictionary::setObject(EngineSize size, std::string_view key) {
    // Stored in the same form as a point, which is what sizeForKey relies on when it reads through
    // pointForKey.
    setObject(size.toVec2(), key);
}
