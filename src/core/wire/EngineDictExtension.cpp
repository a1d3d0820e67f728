/*
 * Walks a message from the top down. `deserialize` picks the engine type for a value, and for
 * containers calls the two converters, which call it again for their members, so the recursion
 * goes as deep as the message is nested.
 */
#include "core/wire/EngineDictExtension.h"

#include "platform/base/EngineDictionary.h"

namespace veskwire::engineDictExtension {

EngineRef* deserialize(const variant& value) {
    if (double number = 0; value.get(number)) return JsonNumber::create(number);
    if (value.is<bool>()) return EngineBool::create(value.get<bool>());
    if (value.is<std::string>()) return EngineString::create(value.get<std::string>());
    if (value.is<variant::binary>()) {
        const variant::binary& bytes = value.get<variant::binary>();
        // Built from the byte range, so a zero byte does not end the string.
        return EngineString::create(std::string(bytes.begin(), bytes.end()));
    }
    if (value.is<variant::array>()) return convertArray(value);
    // Whatever passed none of the tests above arrives here, null included.
    return convertObject(value);
}

EngineArray* convertArray(const variant& value) {
    const variant::array& elements = value.get<variant::array>();
    EngineArray* array = EngineArray::create();
    array->reserve(elements.size());
    for (const variant& element : elements) array->addObject(deserialize(element));
    return array;
}

EngineDictionary* convertObject(const variant& value) {
    EngineDictionary* dictionary = EngineDictionary::create();
    for (const auto& [key, member] : value.get<variant::object>()) dictionary->setObject(deserialize(member), key);
    return dictionary;
}

}  // namespace veskwire::engineDictExtension
