#pragma once

#include <string>

#include "model/records/Profile.h"
#include "model/records/ProfileKind.h"

/// The design record of a language. Its id is part of the names of its downloadable text files. GL thread only.
struct LanguageProfile : Profile {
    static constexpr const char* kKind = ProfileKind::kLanguages;

    explicit LanguageProfile(const EngineValueMap& record);

    std::string languageCode;
    /// The locale in which the platform formats dates.
    std::string localeIdentifierAndroid;
    std::string countryName;
    std::string DLCPrefix;
    std::string displayName;
    std::string displayNameShort;
    /// The publisher's locale; the language code unless the record gives one.
    std::string localeIdentifierPalvex;
    /// Which variant of the downloadable content the language uses.
    int downloadVariantId;
};
