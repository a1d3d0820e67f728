/*
 * Builds cJSON trees on a stack: an encoded value is pushed as a root of its own, and `addEncoded`
 * hangs the top one in the container below. A null entry marks a value to leave out, so pushes and
 * pops pair up even for absent objects. Text is made from the top entry alone, so inner containers
 * must have been added to their parents by then.
 */
#include "core/codec/Encoder.h"

#include <cJSON.h>

#include <memory>

#include "core/codec/JsonNumberFormat.h"
#include "platform/files/FileAccess.h"

Encoder::~Encoder() {
    for (cJSON* node : stack) cJSON_Delete(node);
}

void Encoder::encodeData(const Serializable& object) {
    beginMap();
    // This call stores the key's pointer without copying it, which suits only a constant that
    // outlives the tree.
    cJSON_AddItemToObjectCS(stack.back(), kClassKey, cJSON_CreateString(object.encodeType()));
    object.encode(*this);
}

void Encoder::encodeData(const Serializable* object) {
    object ? encodeData(*object) : stack.push_back(nullptr);
}
void Encoder::encodeData(double number) {
    stack.push_back(createJsonNumber(number));
}
void Encoder::encodeData(const char* text) {
    stack.push_back(cJSON_CreateString(text ? text : ""));
}
void Encoder::encodeFlag(bool flag) {
    stack.push_back(cJSON_CreateBool(flag));
}

void Encoder::beginMap() {
    stack.push_back(cJSON_CreateObject());
}
void Encoder::beginArray() {
    stack.push_back(cJSON_CreateArray());
}

void Encoder::addEncoded() {
    cJSON* value = pop();
    // cJSON refuses a null value, which is how absent objects are dropped. A node that no
    // container took still belongs to the encoder and is deleted here.
    if (stack.empty() || !cJSON_AddItemToArray(stack.back(), value)) cJSON_Delete(value);
}

void Encoder::addEncoded(const char* key) {
    cJSON* value = pop();
    if (stack.empty() || !cJSON_AddItemToObject(stack.back(), key, value)) cJSON_Delete(value);
}

std::optional<std::string> Encoder::createString(bool pretty) const {
    if (stack.empty() || !stack.back()) return std::nullopt;
    const auto print = pretty ? cJSON_Print : cJSON_PrintUnformatted;
    // The printed buffer comes from cJSON's allocator, so it must go back through `cJSON_free`.
    const std::unique_ptr<char, void (*)(void*)> text(print(stack.back()), cJSON_free);
    if (!text) return std::nullopt;
    return text.get();
}

bool Encoder::saveToFile(const std::string& path, bool pretty) const {
    const std::optional<std::string> text = createString(pretty);
    return text && writeFileSafely(path, *text);
}

cJSON* Encoder::pop() {
    if (stack.empty()) return nullptr;
    cJSON* top = stack.back();
    stack.pop_back();
    return top;
}
