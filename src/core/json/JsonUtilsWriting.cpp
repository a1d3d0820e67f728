/*
 * Writes engine values and engine objects as compact JSON through one RapidJSON writer per call.
 * Two parallel recursive functions pick the form by type, one from the value's type tag and one by
 * trying casts, and share the helpers for text, reals and arrays. Each branch must write exactly
 * one JSON value, because the writer places commas and colons by counting them.
 */
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <limits>

#include "core/json/JsonUtils.h"
#include "platform/base/EngineDictionary.h"

namespace veskutils::json {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

bool writeFromEngineObject(const EngineRef* object, Writer& writer);
bool writeFromEngineValue(const EngineValue& value, Writer& writer);

bool writeText(const std::string& text, Writer& writer) {
    // The explicit size keeps NULs inside the text; the writer escapes them.
    return writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

bool writeReal(double number, Writer& writer) {
    // The writer refuses infinities and NaN and puts out nothing, which would leave a key without
    // its value; null fills the place.
    return std::isfinite(number) ? writer.Double(number) : writer.Null();
}

bool writeNumber(const JsonNumber& number, Writer& writer) {
    // A double of 5.0 beside an int of 5 is written as 5. For 2.5 the gap to any int is far above
    // epsilon, so it stays a real, as does 3000000000, which no int can hold. With NaN the
    // comparison is false, so it goes on to writeReal and becomes null.
    const bool isWhole = std::abs(number.doubleValue - number.intValue) < std::numeric_limits<double>::epsilon();
    return isWhole ? writer.Int(number.intValue) : writeReal(number.doubleValue, writer);
}

// The item writer is passed in so that arrays of objects and vectors of values share this loop.
template <typename Items, typename WriteItem>
bool writeArray(const Items& items, WriteItem writeItem, Writer& writer) {
    writer.StartArray();
    for (const auto& item : items) writeItem(item, writer);
    return writer.EndArray();
}

bool writeDictionary(const EngineDictionary& dictionary, Writer& writer) {
    writer.StartObject();
    // Members come out in the order in which the dictionary is iterated; nothing is sorted here.
    for (const EngineDictionary::Entry& entry : dictionary) {
        writeText(entry.key, writer);
        writeFromEngineObject(entry.object, writer);
    }
    return writer.EndObject();
}

bool writeMap(const EngineValueMap& map, Writer& writer) {
    writer.StartObject();
    for (const auto& [key, value] : map) {
        writeText(key, writer);
        writeFromEngineValue(value, writer);
    }
    return writer.EndObject();
}

bool writeFromEngineObject(const EngineRef* object, Writer& writer) {
    // A null pointer fails every cast and reaches the last line, so a null inside a container is
    // written as null.
    if (auto* members = dynamic_cast<const EngineDictionary*>(object)) return writeDictionary(*members, writer);
    if (auto* array = dynamic_cast<const EngineArray*>(object))
        return writeArray(*array, writeFromEngineObject, writer);
    if (auto* text = dynamic_cast<const EngineString*>(object)) return writeText(text->getString(), writer);
    if (auto* box = dynamic_cast<const EngineInteger*>(object)) return writer.Int(box->getValue());
    if (auto* box = dynamic_cast<const EngineDouble*>(object)) return writeReal(box->getValue(), writer);
    if (auto* box = dynamic_cast<const EngineFloat*>(object)) return writeReal(box->getValue(), writer);
    if (auto* box = dynamic_cast<const EngineBool*>(object)) return writer.Bool(box->getValue());
    if (auto* number = dynamic_cast<const JsonNumber*>(object)) return writeNumber(*number, writer);
    return writer.Null();
}

bool writeFromEngineValue(const EngineValue& value, Writer& writer) {
    using enum EngineValue::Type;
    switch (value.getType()) {
        case Integer: return writer.Int(value.asInt());
        // Kept apart from Integer because 3000000000 fits an unsigned int but not an int.
        case Unsigned: return writer.Uint(value.asUnsignedInt());
        case Float:
        case Double: return writeReal(value.asDouble(), writer);
        case Boolean: return writer.Bool(value.asBool());
        case String: return writeText(value.asString(), writer);
        case Vector: return writeArray(value.asValueVector(), writeFromEngineValue, writer);
        case Map: return writeMap(value.asValueMap(), writer);
        default: return writer.Null();
    }
}

template <typename Tree, typename WriteTree>
std::string print(const Tree& tree, WriteTree writeTree) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writeTree(tree, writer);
    // Copied out by size, since the buffer dies with this call.
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

std::string fromEngineValue(const EngineValue& value) {
    return print(value, writeFromEngineValue);
}

std::string fromEngineObject(const EngineRef* object) {
    // A null root gives an empty text, unlike a null further down.
    return object ? print(object, writeFromEngineObject) : std::string();
}

}  // namespace veskutils::json
