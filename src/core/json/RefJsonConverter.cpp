/*
 * Converts trees of engine objects to cJSON trees and back, one level of recursion for one level
 * of nesting. On the way out, `getObjJson` chooses the JSON form by the object's dynamic type and
 * passes containers to the two convert functions, which call it again for their children;
 * `printJsonTree` then makes the text. On the way in, the text is parsed into a tree that lives
 * only for the call, and `getJsonObj` builds engine objects from its nodes.
 */
#include "core/json/RefJsonConverter.h"

#include "core/codec/JsonNumberFormat.h"
#include "core/json/JsonTree.h"
#include "platform/base/EngineDictionary.h"

namespace {

RefJsonConverter shared;

JsonTree getObjJson(const EngineRef* object, bool sortKeys);
EngineRef* getJsonObj(const cJSON* json);

JsonTree convertDictionaryToJson(const EngineDictionary& dictionary, bool sortKeys) {
    JsonTree json(cJSON_CreateObject());
    const auto addMember = [&](const std::string& key, const EngineRef* object) {
        // An empty tree means that the object has no JSON form, and then the key is left out, not
        // written as null. `release` hands the node to its parent, which frees it along with
        // itself.
        if (JsonTree value = getObjJson(object, sortKeys))
            cJSON_AddItemToObject(json.get(), key.c_str(), value.release());
    };
    if (sortKeys) {
        for (const std::string& key : dictionary.allKeysSet()) addMember(key, dictionary.objectForKey(key));
    } else {
        for (const EngineDictionary::Entry& entry : dictionary) addMember(entry.key, entry.object);
    }
    return json;
}

JsonTree convertArrayToJson(const EngineArray& array, bool sortKeys) {
    JsonTree json(cJSON_CreateArray());
    for (const EngineRef* object : array) {
        // Skipping an element moves the later ones up: three objects of which the second has no
        // JSON form print as an array of two.
        if (JsonTree value = getObjJson(object, sortKeys)) cJSON_AddItemToArray(json.get(), value.release());
    }
    return json;
}

// A null pointer fails all the casts and ends as an empty tree, just like an unsupported class.
// Only a `JsonNull` object prints as null.
JsonTree getObjJson(const EngineRef* object, bool sortKeys) {
    if (auto* map = dynamic_cast<const EngineDictionary*>(object)) return convertDictionaryToJson(*map, sortKeys);
    if (auto* array = dynamic_cast<const EngineArray*>(object)) return convertArrayToJson(*array, sortKeys);
    if (auto* text = dynamic_cast<const EngineString*>(object)) return JsonTree(cJSON_CreateString(text->getCString()));
    if (auto* number = dynamic_cast<const JsonNumber*>(object)) return JsonTree(createJsonNumber(number->doubleValue));
    if (auto* box = dynamic_cast<const EngineBool*>(object)) return JsonTree(cJSON_CreateBool(box->getValue()));
    if (auto* box = dynamic_cast<const EngineInteger*>(object)) return JsonTree(createJsonNumber(box->getValue()));
    if (auto* box = dynamic_cast<const EngineFloat*>(object)) return JsonTree(createJsonNumber(box->getValue()));
    if (dynamic_cast<const JsonNull*>(object)) return JsonTree(cJSON_CreateNull());
    return nullptr;
}

EngineDictionary* convertJsonToDictionary(const cJSON* object) {
    EngineDictionary* dictionary = EngineDictionary::create();
    // cJSON keeps duplicate keys as separate members, so `setObject` runs once for each of them,
    // in the order of the text.
    for (const cJSON* member = object->child; member; member = member->next) {
        dictionary->setObject(getJsonObj(member), member->string);
    }
    return dictionary;
}

EngineArray* convertJsonToArray(const cJSON* items) {
    EngineArray* array = EngineArray::create();
    for (const cJSON* item = items->child; item; item = item->next) array->addObject(getJsonObj(item));
    return array;
}

EngineRef* getJsonObj(const cJSON* json) {
    if (cJSON_IsBool(json)) return EngineBool::create(cJSON_IsTrue(json));
    if (cJSON_IsNumber(json)) return JsonNumber::create(json->valuedouble);
    if (cJSON_IsString(json)) return EngineString::create(json->valuestring);
    if (cJSON_IsArray(json)) return convertJsonToArray(json);
    if (cJSON_IsObject(json)) return convertJsonToDictionary(json);
    // In a parsed tree only the JSON null is left here. It becomes an object, so that `getObjJson`
    // can write it out again.
    return JsonNull::create();
}

}  // namespace

RefJsonConverter* RefJsonConverter::sharedConverter() {
    return &shared;
}

std::string RefJsonConverter::strFrom(const EngineDictionary* dictionary, bool sortKeys) {
    return printJsonTree(getObjJson(dictionary, sortKeys));
}

EngineDictionary* RefJsonConverter::dictionaryFrom(const char* text) {
    const JsonTree tree = parseJsonTree(text);
    // cJSON's type checks are false for a null node, so a failed parse and a root of another type
    // take the same way out.
    return cJSON_IsObject(tree.get()) ? convertJsonToDictionary(tree.get()) : nullptr;
}

EngineArray* RefJsonConverter::arrayFrom(const char* text) {
    const JsonTree tree = parseJsonTree(text);
    return cJSON_IsArray(tree.get()) ? convertJsonToArray(tree.get()) : nullptr;
}

bool RefJsonConverter::isStrJSON(const char* text) {
    // The temporary tree lives until the whole expression is evaluated. An array root such as
    // "[1]" gives false, although `arrayFrom` accepts it.
    return cJSON_IsObject(parseJsonTree(text).get());
}
