#pragma once

#include <string>
#include <vector>

#include "model/records/Profile.h"
#include "model/records/ProfileKind.h"

/// The tutorials; the numbers are the ids of their records, and are saved.
enum class TutorialType {
    WatchTurnsGreen = 52000,
    PlayerStats,
    FriendshipMeter,
    LoveMeter,
    DateMeter,
    AchievementsAndSoftCurrency,
    AchievementsMenu,
    Gallery,
    CastView,
    Closet,
    NpcCloset,
    RestartSeason,
    SkipDialogue,
    SexBan,
    AchievementRewards,
};

/// One page of a tutorial.
struct TutorialStage {
    explicit TutorialStage(const EngineValueMap& page);

    std::string imageName;
    std::string text;
    /// The tip box shows only when there is one.
    std::string hotTipText;
};

/// The design record of one tutorial. GL thread only.
struct TutorialProfile : LocalizedProfile {
    static constexpr const char* kKind = ProfileKind::kTutorials;

    explicit TutorialProfile(const EngineValueMap& record);
    void setLocalizedText(const EngineValueMap& localized) override;

    std::vector<TutorialStage> stages;
    std::string name;
    bool hideFromList;
};
