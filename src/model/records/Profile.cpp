/*
 * Reads the ids that every record shares, and gives localized records helpers that overwrite a
 * field only when the translation supplies a usable value.
 */
#include "model/records/Profile.h"

#include "platform/base/ValueAccessors.h"

Profile::Profile(const EngineValueMap& record)
    : profileId(intForKey(record, kIdKey)), variantId(intForKey(record, kVariantIdKey)) {}

void LocalizedProfile::setLocalizedTextIfItExists(const EngineValueMap& localized, std::string& field,
                                                  std::string_view key) {
    if (std::string text = stringForKey(localized, key); !text.empty()) field = std::move(text);
}

void LocalizedProfile::setLocalizedIntIfItExists(const EngineValueMap& localized, int& field, std::string_view key) {
    // Looks the key up itself, so that a missing one can be told from a stored 0.
    const auto entry = localized.find(key);
    if (entry != localized.end() && isValueNumber(entry->second)) field = entry->second.asInt();
}
