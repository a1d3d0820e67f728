/*
 * Translates engine values to cJSON trees and back, with text at the outer end. Writing builds a
 * whole tree recursively and prints it; reading parses a whole tree, checks the type of its root
 * and copies it out, so no result refers to cJSON memory. Trees are owned by JsonTree until they
 * are handed to a parent node.
 */
#include "core/json/JsonConverter.h"

#include "core/codec/JsonNumberFormat.h"
#include "core/json/JsonTree.h"

namespace {

// Declared ahead because containers and their values call each other.
JsonTree getValueJson(const EngineValue& value);
EngineValue getJsonValue(const cJSON* json);

JsonTree convertValueMapToJson(const EngineValueMap& map) {
    JsonTree object(cJSON_CreateObject());
    // release() gives the child to its parent, whose deletion then frees it; keeping ownership
    // here as well would free it twice.
    for (const auto& [key, value] : map)
        cJSON_AddItemToObject(object.get(), key.c_str(), getValueJson(value).release());
    return object;
}

JsonTree convertValueVectorToJson(const EngineValueVector& vector) {
    JsonTree array(cJSON_CreateArray());
    for (const EngineValue& value : vector) cJSON_AddItemToArray(array.get(), getValueJson(value).release());
    return array;
}

JsonTree getValueJson(const EngineValue& value) {
    using enum EngineValue::Type;
    switch (value.getType()) {
        case Integer:
        case Unsigned:
        case Float:
        // All four number types go through double and the shared number formatter, so an integer 5
        // and a double 5.0 give the same text.
        case Double: return JsonTree(createJsonNumber(value.asDouble()));
        case Boolean: return JsonTree(cJSON_CreateBool(value.asBool()));
        // cJSON takes a C string, so a text ends at its first NUL.
        case String: return JsonTree(cJSON_CreateString(value.asString().c_str()));
        case Vector: return convertValueVectorToJson(value.asValueVector());
        case Map: return convertValueMapToJson(value.asValueMap());
        default: return JsonTree(cJSON_CreateNull());
    }
}

EngineValueMap convertJsonToValueMap(const cJSON* object) {
    EngineValueMap map;
    // Assignment lets the last of several equal keys win: {"a":1,"a":2} gives 2. An empty object
    // has no child, so the loop does not run.
    for (const cJSON* member = object->child; member; member = member->next) map[member->string] = getJsonValue(member);
    return map;
}

EngineValueVector convertJsonToValueVector(const cJSON* array) {
    EngineValueVector vector;
    for (const cJSON* item = array->child; item; item = item->next) vector.push_back(getJsonValue(item));
    return vector;
}

EngineValue getJsonValue(const cJSON* json) {
    // cJSON answers with an int; the cast makes the result a boolean value and not a number.
    if (cJSON_IsBool(json)) return static_cast<bool>(cJSON_IsTrue(json));
    if (cJSON_IsNumber(json)) return json->valuedouble;
    if (cJSON_IsString(json)) return std::string(json->valuestring);
    if (cJSON_IsArray(json)) return convertJsonToValueVector(json);
    if (cJSON_IsObject(json)) return convertJsonToValueMap(json);
    // A JSON null becomes an empty value.
    return {};
}

}  // namespace

std::string JsonConverter::strFromValueMap(const EngineValueMap& map, bool /*sortKeys*/) {
    return printJsonTree(convertValueMapToJson(map));
}

std::string JsonConverter::strFromValueVector(const EngineValueVector& vector, bool /*sortKeys*/) {
    return printJsonTree(convertValueVectorToJson(vector));
}

std::string JsonConverter::strFromKeyValue(const char* key, const EngineValue& value, bool sortKeys) {
    return strFromValueMap({{key, value}}, sortKeys);
}

EngineValueMap JsonConverter::valueMapFrom(const char* text) {
    const JsonTree tree = parseJsonTree(text);
    // A failed parse leaves a null tree, which cJSON_IsObject answers with false, so it takes the
    // same way out as a wrong root.
    return cJSON_IsObject(tree.get()) ? convertJsonToValueMap(tree.get()) : EngineValueMap();
}

EngineValueVector JsonConverter::valueVectorFrom(const char* text) {
    const JsonTree tree = parseJsonTree(text);
    return cJSON_IsArray(tree.get()) ? convertJsonToValueVector(tree.get()) : EngineValueVector();
}
