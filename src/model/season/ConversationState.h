#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/records/CharacterTypes.h"
#include "model/save/ChapterSaveState.h"
#include "model/season/ConversationEngine.h"
#include "platform/base/Geometry.h"

class ConversationProfile;
class StoryEngine;

/// The saved progress of one chapter: its story engine, the stage and camera, the money won and lost, the options
/// picked, and what the reading screen needs to rebuild its widgets. GL thread only.
class ConversationState : public EngineRef {
public:
    static constexpr int kNoPlace = -1;
    static constexpr int kNotPicked = -1;

    static ConversationState* create(int conversationId);
    bool init(int id);
    /// A copy that shares nothing, made by saving and loading; autoreleased. Null for null.
    static ConversationState* copyConversation(const ConversationState* source);

    ConversationProfile* getProfile() const;
    /// Null when the save named an unknown class. A template only so that the model need not see the class.
    template <class Engine = StoryEngine>
    Engine* getEngine() const {
        return static_cast<Engine*>(engine.get());
    }

    int getPickedDialogOptionForChoice(const std::string& choiceId) const;
    void dialogOptionPicked(const std::string& choiceId, int optionIndex) { dialogChoices[choiceId] = optionIndex; }
    void updateMoneyLost(int amount) { moneyLost += amount; }

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    int conversationId = 0;
    int placeId = kNoPlace;
    /// Both are positive sums.
    int moneyLost = 0;
    int moneyGained = 0;
    float layerScale = 1;
    bool isPrizeMoneyVisible = false;
    EngineVec2 layerPostition;
    /// Where the stage's own figure of the player stands. Not saved.
    EngineVec2 playerPosition;
    std::vector<std::string> placeOccasions;
    /// Each is present only while its watch event or panel is up.
    std::optional<std::vector<int>> greenWatchCharacters;
    std::optional<int> redWatchCharacter;
    std::optional<int> infoShownCharacter;
    /// The cards of statuses reached in this chapter that have not yet played whole, by character: the points that
    /// each greets. A status counts as seen as soon as it is reached, so a card that the player leaves before it has
    /// played comes again when the chapter is resumed.
    std::map<int, int> statusCardsOwed;
    AutoManagedPtr<ConversationEngine> engine;
    /// The index of the option picked, by choice id.
    std::map<std::string, int> dialogChoices;
    bool isBonus = false;
    /// What reading this chapter has changed in its season so far, as applied. Going back to a checkpoint takes back
    /// the difference from the checkpoint's own, so that the span read again does not count twice.
    std::map<int, int> scoredRelationshipPoints;
    std::map<PersonalityType, int> scoredPersonalityPoints;
    int scoredPrizeMoney = 0;
    /// Only in a checkpoint: the season as it stood then, for what is put back whole (the date, the ban countdown).
    AutoManagedPtr<ChapterSaveState> seasonAtCheckpoint;

private:
    static void members(auto& coder, auto& self);
};
