#pragma once

#include <optional>

#include "model/records/CharacterTypes.h"
#include "reading/widgets/ChoiceMeter.h"

class CharacterState;

/// How far the relationship with one character has come. Beside a choice it shows the pick's gain before the points
/// are given, and leaves by itself; at the end of a date it follows the points instead. GL thread only.
class RelationshipMeter : public ChoiceMeter {
public:
    static constexpr int kTag = 380;

    static RelationshipMeter* create(int characterId) { return createObjectFunction<RelationshipMeter>(characterId); }
    using ChoiceMeter::init;
    bool init(int character);
    MenuType getType() const override { return MenuType::RelationshipMeter; }
    void onEnter() override;
    float runExitMenuActions() override;

    void animateEnter(float delay);
    /// A badge flies in from `worldPosition`, the bar grows, and the meter leaves. Without a gain it leaves at once.
    void animateEnd(float delay, EngineVec2 worldPosition, RelationshipType type, int gain);

    /// Before it enters the scene: it then follows every change, at a fixed pace, and stays.
    void setDateOverlayAnimationValues();
    /// Takes the points from the saved state again, as when a chapter is resumed, and redraws the bar at once.
    void resetValues();
    EngineVec2 getAvatarWorldPosition();
    void explodeParticlesOnce(float delay);

    /// The share of the bar that is filled, or being filled, from 0 to 100.
    float getPercentage() const { return percentage; }

    /// Puts up the card that greets the status which `reached` points give the relationship with `characterId`, over
    /// the chapter that is being read, which owes it until it has played whole.
    static void showStatusCard(int characterId, int reached);
    /// The cards that the chapter owes and that are not up: as it is resumed.
    static void showStatusCardsOwed();

private:
    void setAppearance(const std::string& characterName);
    EngineNode* createBadge(const char* image, EngineVec2 worldPosition);
    void updateProgress();
    void animateBarScaleUpdate();
    void updateProgressPercantage(bool animated, float duration, float highlightDuration);
    /// The highest limit of a status that the bar passes.
    std::optional<float> calculateThreshold(float from, float to) const;
    void announceStatus(float delay, bool isGain);

    CharacterState* findCharacter() const;
    RelationshipPointsType getPointsType() const;
    float percentageFor(int total) const;

    int characterId = 0;
    int seasonId = 0;
    RelationshipType relationshipType = RelationshipType::None;
    int points = 0;
    /// A gain that is shown, and not given yet.
    int extraPoints = 0;
    float percentage = 0;
    bool autoExit = true;
    bool fixedTiming = false;
};
