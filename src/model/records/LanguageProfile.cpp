/*
 * Copies one language record into typed fields, each read by its key; the only derived value is
 * the publisher's locale.
 */
#include "model/records/LanguageProfile.h"

#include "platform/base/ValueAccessors.h"

LanguageProfile::LanguageProfile(const EngineValueMap& record)
    : Profile(record),
      languageCode(stringForKey(record, "languageCode")),
      localeIdentifierAndroid(stringForKey(record, "localeIdentifierAndroid")),
      countryName(stringForKey(record, "countryName")),
      DLCPrefix(stringForKey(record, "DLCPrefix")),
      displayName(stringForKey(record, "displayName")),
      displayNameShort(stringForKey(record, "displayNameShort")),
      localeIdentifierPalvex(stringForKey(record, "localeIdentifierPalvex")),
      downloadVariantId(intForKey(record, "downloadVariantId")) {
    // Runs after the initialisers, so `languageCode` is already read: a record with "de" and no
    // publisher locale ends with "de" in both.
    if (localeIdentifierPalvex.empty()) localeIdentifierPalvex = languageCode;
}
