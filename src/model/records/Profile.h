#pragma once

#include "platform/base/EngineValue.h"

/// Base of every design-data record: one entry of one kind's JSON file. `GameProfile` owns the records, and frees them
/// all when it unloads, so whatever outlives a reload keeps an id and not a pointer. Read on the GL thread.
struct Profile {
    static constexpr const char* kIdKey = "profileId";
    static constexpr const char* kVariantIdKey = "variantId";

    explicit Profile(const EngineValueMap& record);
    virtual ~Profile() = default;

    int profileId;
    /// Which version of the record this is; 0 is the active one.
    int variantId;
};

/// A record with texts that the player sees, which the applied language replaces.
struct LocalizedProfile : Profile {
    using Profile::Profile;

    /// Takes the record's entry of a localization file.
    virtual void setLocalizedText(const EngineValueMap& /*localized*/) {}

    /// An empty or missing text leaves the field as it is.
    static void setLocalizedTextIfItExists(const EngineValueMap& localized, std::string& field, std::string_view key);
    /// A missing key or a container leaves the field as it is; a null gives 0.
    static void setLocalizedIntIfItExists(const EngineValueMap& localized, int& field, std::string_view key);
};
