/*
 * Walks cJSON trees with a stack of levels, each holding a node and the next of its children to
 * visit. Loading or a successful `getEncoded` pushes a level and reading a value pops one, so the
 * two must pair up or later reads land on the wrong node. With an empty stack, reads fall back to
 * a blank node. Trees parsed here live until the decoder dies, which keeps the node pointers in
 * the levels valid.
 */
#include "core/codec/Decoder.h"

#include <cJSON.h>

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/files/FileAccess.h"

namespace {

// What is read when nothing is loaded: no kind, no name, no children.
constexpr cJSON kNothing{};

// The largest double that a 64-bit integer holds.
constexpr double kWidestInteger = 0x1p63 - 0x1p10;

std::string_view textOrEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

Decoder::~Decoder() {
    for (cJSON* root : roots) cJSON_Delete(root);
}

void Decoder::loadFromString(const char* text) {
    cJSON* root = cJSON_Parse(text);
    if (!root) return;
    roots.push_back(root);
    pushData(root);
}

bool Decoder::loadFromFile(const std::string& path) {
    const std::optional<std::string> text = readWholeFile(path);
    if (text) loadFromString(*text);
    return text.has_value();
}

bool Decoder::isAtObject() const {
    return cJSON_IsObject(&current());
}

bool Decoder::getEncoded(const char* name) {
    const cJSON* member = cJSON_GetObjectItemCaseSensitive(&current(), name);
    // Pushing null does nothing, so after a failed lookup the same value is still current and must
    // not be popped.
    pushData(member);
    return member != nullptr;
}

bool Decoder::getEncoded(std::initializer_list<const char*> path) {
    const cJSON* node = std::empty(path) ? nullptr : &current();
    // cJSON answers null for a null node, so a missing step carries through to the end. Only the
    // last node is pushed, and one pop undoes the whole path.
    for (const char* name : path) node = cJSON_GetObjectItemCaseSensitive(node, name);
    pushData(node);
    return node != nullptr;
}

bool Decoder::getEncoded() {
    const cJSON* child = isEmpty() ? nullptr : levels.back().nextChild;
    if (!child) return false;
    // The parent's cursor moves before the push, because afterwards `levels.back()` is the child.
    levels.back().nextChild = child->next;
    pushData(child);
    return true;
}

// The value stays current, so it can still be decoded after its key. An array element has no name
// and gives an empty key.
bool Decoder::getKey(std::string& key) const {
    key = textOrEmpty(current().string);
    return true;
}

void Decoder::decodeData(int& number) {
    number = popCurrent().valueint;
}
void Decoder::decodeData(float& number) {
    number = static_cast<float>(popCurrent().valuedouble);
}
void Decoder::decodeData(double& number) {
    number = popCurrent().valuedouble;
}
void Decoder::decodeData(bool& flag) {
    // A parsed true has 1 in `valueint`. A number is cut to an integer first, so 0.5 reads as
    // false.
    flag = popCurrent().valueint != 0;
}
void Decoder::decodeData(std::string& text) {
    text = textOrEmpty(popCurrent().valuestring);
}

void Decoder::decodeData(std::int64_t& number) {
    const cJSON& node = popCurrent();
    // `valueint` stops at the range of an int, so numbers come from the double. The other branch
    // lets a true read as 1.
    const double value = cJSON_IsNumber(&node) ? node.valuedouble : node.valueint;
    // Converting a double outside the 64-bit range is undefined, hence the clamp: 1e19 reads as
    // 2^63 - 1024.
    number = static_cast<std::int64_t>(std::clamp(value, -kWidestInteger, kWidestInteger));
}

void Decoder::decodeData(Serializable& object) {
    // The object's level stays current while it reads its members, so it must leave the stack as
    // deep as it found it.
    object.initWithDecoder(*this);
    popData();
}

void Decoder::pushData(const cJSON* node) {
    if (node) levels.push_back({node, node->child});
}

void Decoder::popData() {
    if (!isEmpty()) levels.pop_back();
}

const cJSON& Decoder::current() const {
    return isEmpty() ? kNothing : *levels.back().node;
}

const cJSON& Decoder::popCurrent() {
    // The reference points into the tree and not into the stack, so it outlives the pop.
    const cJSON& node = current();
    popData();
    return node;
}

std::size_t Decoder::childCount() const {
    return cJSON_GetArraySize(&current());
}

std::string_view Decoder::className() const {
    return textOrEmpty(cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(&current(), kClassKey)));
}

int Decoder::intKey() const {
    return parseInt(textOrEmpty(current().string));
}
std::int64_t Decoder::wideKey() const {
    return parseInt64(textOrEmpty(current().string));
}
