#pragma once

#include <optional>

#include "model/script/StoryInstructionProfiles.h"
#include "reading/widgets/ChoiceMeter.h"

class PlayerCastState;

/// The player's three personality scores, beside a choice that gives such points. GL thread only.
class PersonalityMeter : public ChoiceMeter {
public:
    static constexpr int kTag = 381;

    /// Null for a season without a player.
    static PersonalityMeter* create(int seasonId) { return createObjectFunction<PersonalityMeter>(seasonId); }
    ~PersonalityMeter() override;
    using ChoiceMeter::init;
    bool init(int seasonId);
    MenuType getType() const override { return MenuType::PersonalityMeter; }
    void onEnter() override;
    float runExitMenuActions() override;

    void animateEnter();
    /// Before the points are given: the icon flies in from `worldPosition`, its bar grows, and the meter leaves.
    /// Without a gain it leaves at once.
    void animateEnd(float delay, EngineVec2 worldPosition, const std::optional<DialogueOption::Personality>& gain);

private:
    void setAppearance();
    void flyIcon(PersonalityType type, EngineVec2 worldPosition);
    void exitAnimation(const DialogueOption::Personality& gain, float delay);
    float calculateProgressWidth(float percentage, PersonalityType type);
    EngineNode* partOfBar(const std::string& prefix, PersonalityType type);

    AutoManagedPtr<PlayerCastState> player;
    /// The width of an empty bar.
    float minWidth = 0;
};
