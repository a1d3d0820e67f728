/*
 * Parses text with RapidJSON and turns the tree into engine values, into reference-counted engine
 * objects, or into compact text for single members. Each parse runs through a handler that counts
 * nesting, whether it builds a tree or only checks validity. The parsed tree is temporary, and
 * results copy what they need from it. The two recursive readers look at the director on each
 * node, which cuts the walk short once it is paused.
 */
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/json/JsonUtils.h"
#include "core/json/Nesting.h"
#include "platform/base/EngineDictionary.h"
#include "platform/scene/EngineDirector.h"

namespace veskutils::json {
namespace {

/// A handler that ends the parse when it goes too deep; RapidJSON itself would recurse until the stack is gone.
template <typename Handler>
class DepthLimited : public Handler {
public:
    // Returning false makes the reader stop with an error. For "[[1]]" the depth goes 1, 2, 1, 0;
    // a container at exactly kMaxNestingDepth is still accepted.
    bool StartObject() { return ++depth <= kMaxNestingDepth && Handler::StartObject(); }
    bool StartArray() { return ++depth <= kMaxNestingDepth && Handler::StartArray(); }
    bool EndObject(rapidjson::SizeType count) { return depth-- > 0 && Handler::EndObject(count); }
    bool EndArray(rapidjson::SizeType count) { return depth-- > 0 && Handler::EndArray(count); }

    bool parse(const std::string& text) {
        rapidjson::StringStream stream(text.c_str());
        // The reader must be given this object itself: the handler methods are not virtual, so the
        // counting versions run only when the reader sees this type. A NUL in the text ends the
        // stream.
        return !rapidjson::Reader().Parse(stream, *this).IsError();
    }

private:
    int depth = 0;
};

/// The tree of a text; null when the text does not parse.
class ParsedText {
public:
    explicit ParsedText(const std::string& text) {
        // The lambda ignores its argument, a plain Document, and uses the member, because the
        // argument's type would bypass the depth count. Populate takes over the tree only when
        // this returns true; otherwise the root stays null.
        auto fill = [&](rapidjson::Document&) { return document.parse(text); };
        document.Populate(fill);
    }

    const rapidjson::Value& root() const { return document; }

private:
    DepthLimited<rapidjson::Document> document;
};

std::string textOf(const rapidjson::Value& string) {
    // The length is passed so that an escaped NUL inside a string does not cut it short.
    return {string.GetString(), string.GetStringLength()};
}

std::string compactText(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

EngineValue readToEngineValue(const rapidjson::Value& json) {
    if (EngineDirector::get().isPaused()) return {};
    if (json.IsArray()) {
        EngineValueVector items;
        items.reserve(json.Size());
        for (const auto& item : json.GetArray()) items.push_back(readToEngineValue(item));
        return items;
    }
    if (json.IsObject()) {
        EngineValueMap members;
        for (const auto& member : json.GetObject()) {
            // A repeated key keeps its last value.
            members.insert_or_assign(textOf(member.name), readToEngineValue(member.value));
        }
        return members;
    }
    if (json.IsString()) return textOf(json);
    // Must come before the general number test: 5 becomes an int, while 5.0 and 3000000000 become
    // doubles.
    if (json.IsInt()) return json.GetInt();
    if (json.IsNumber()) return json.GetDouble();
    if (json.IsBool()) return json.GetBool();
    return {};
}

AutoManagedPtr<EngineRef> readToEngineObject(const rapidjson::Value& json) {
    if (EngineDirector::get().isPaused()) return nullptr;
    if (json.IsArray()) {
        const auto array = makeManaged<EngineArray>();
        // The temporary pointer holds the new item until the end of the statement, by which time
        // the array has been given it.
        for (const auto& item : json.GetArray()) array->addObject(readToEngineObject(item).get());
        return array;
    }
    if (json.IsObject()) {
        const auto dictionary = makeManaged<EngineDictionary>();
        for (const auto& member : json.GetObject()) {
            dictionary->setObjectSafe(readToEngineObject(member.value), textOf(member.name));
        }
        return dictionary;
    }
    if (json.IsString()) return makeManaged<EngineString>(textOf(json));
    if (json.IsInt()) return makeManaged<EngineInteger>(json.GetInt());
    if (json.IsDouble()) return makeManaged<EngineDouble>(json.GetDouble());
    // What reaches this line is a whole number too large for an int: 7 is an EngineInteger, 2.5 an
    // EngineDouble and 3000000000 a JsonNumber.
    if (json.IsNumber()) return makeManaged<JsonNumber>(json.GetDouble());
    if (json.IsBool()) return makeManaged<EngineBool>(json.GetBool());
    // The root of a failed parse is null as well, so it ends here just like the text "null".
    return makeManaged<JsonNull>();
}

}  // namespace

bool isValid(const std::string& text) {
    // The base handler accepts every event and stores nothing, so validity is checked without
    // building a tree.
    return DepthLimited<rapidjson::BaseReaderHandler<>>().parse(text);
}

EngineValue toEngineValue(const std::string& text) {
    return readToEngineValue(ParsedText(text).root());
}

EngineRef* toEngineObject(const std::string& text, bool autorelease) {
    if (text.empty()) return nullptr;
    const AutoManagedPtr<EngineRef> object = readToEngineObject(ParsedText(text).root());
    if (!object) return nullptr;
    // The local pointer drops its reference on return, so one more is taken for the caller, or for
    // the autorelease pool.
    object->retain();
    return autorelease ? object->autorelease() : object.get();
}

std::map<std::string, std::string> innerJsonMap(const std::string& text) {
    const ParsedText parsed(text);
    if (!parsed.root().IsObject()) return {};
    std::map<std::string, std::string> members;
    // Strings keep their quotes, as each value is written as JSON: {"a":"b"} gives "b" with its
    // quotation marks. The last of several equal keys wins.
    for (const auto& member : parsed.root().GetObject()) members[textOf(member.name)] = compactText(member.value);
    return members;
}

std::string innerJson(const std::string& text, const std::string& name) {
    const ParsedText parsed(text);
    if (!parsed.root().IsObject()) return {};
    for (const auto& member : parsed.root().GetObject()) {
        // Stops at the first member with this name.
        if (textOf(member.name) == name) return compactText(member.value);
    }
    return {};
}

}  // namespace veskutils::json
