#pragma once

#include <string>

#include "model/records/Profile.h"
#include "model/records/ProfileKind.h"

/// The design record of a place where scenes play. GL thread only.
struct PlaceProfile : Profile {
    static constexpr const char* kKind = ProfileKind::kPlaces;

    explicit PlaceProfile(const EngineValueMap& record);

    std::string name;
    /// The place file that the game scene loads.
    std::string fileName;
};
