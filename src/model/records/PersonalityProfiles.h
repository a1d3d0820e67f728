#pragma once

#include <string>

#include "model/records/Profile.h"
#include "model/records/ProfileKind.h"
#include "platform/base/Color.h"

/// The design records of star signs and interests, which the cast have and the player picks. GL thread only.
/// `rawName` is never translated: story notes and analytics use it.

struct AstrologySignProfile : LocalizedProfile {
    static constexpr const char* kKind = ProfileKind::kAstrologySigns;

    explicit AstrologySignProfile(const EngineValueMap& record);
    void setLocalizedText(const EngineValueMap& localized) override;

    std::string name;
    std::string rawName;
    /// The stem of its pictures' names: "icon_leo".
    std::string iconName;
};

struct InterestProfile : LocalizedProfile {
    static constexpr const char* kKind = ProfileKind::kInterests;

    explicit InterestProfile(const EngineValueMap& record);
    void setLocalizedText(const EngineValueMap& localized) override;

    std::string name;
    std::string rawName;
    /// Whether the player may pick it.
    bool playerChoice;
    EngineColor3B color;
};
