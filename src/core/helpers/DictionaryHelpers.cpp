/*
 * Puts text values into dictionaries, either unconditionally, when not empty, or when a change
 * flag asks for it. The conditional forms all end in the plain setter.
 */
#include "core/helpers/DictionaryHelpers.h"

#include "core/json/RefJsonConverter.h"
#include "platform/base/EngineDictionary.h"

void setDictionaryObject(EngineDictionary* dictionary, std::string_view key, std::string_view text) {
    dictionary->setObject(text, key);
}

void setNonEmptyDictionaryObject(EngineDictionary* dictionary, std::string_view key, std::string_view text) {
    if (!text.empty()) setDictionaryObject(dictionary, key, text);
}

// Here the text comes before the key, the reverse of the setters above; both are string views, so
// the compiler accepts swapped arguments.
void setChangedDictionaryObject(EngineDictionary* dictionary, std::string_view text, std::string_view key,
                                unsigned flags, unsigned mask) {
    // Flags 6 with mask 2 store the value; flags 6 with mask 1 do not.
    if ((flags & mask) != 0) setDictionaryObject(dictionary, key, text);
}

void setChangedDictionaryObject(EngineDictionary* dictionary, int value, std::string_view key, unsigned flags,
                                unsigned mask) {
    setChangedDictionaryObject(dictionary, std::to_string(value), key, flags, mask);
}

void printEngineDictionary(const EngineDictionary* dictionary, [[maybe_unused]] std::string_view title) {
    [[maybe_unused]] const std::string json = RefJsonConverter::strFrom(dictionary, false);
}
