/*
 * Turns what happens while reading into analytics events. Each handler collects its data in an
 * EventFields and passes it to send under an event name; several first hand the same fields to
 * PalvexAnalyticsController, so both reports agree. Season data joins through withSeasonData or
 * setReadingSeasonData before anything goes out. The bonus scene handlers share describeBonus,
 * which needs the character who owns the conversation.
 */
#include "backend/analytics/AnalyticsController.h"
#include "backend/analytics/AnalyticsHost.h"
#include "backend/analytics/EventFields.h"
#include "backend/analytics/PalvexAnalyticsController.h"
#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "model/rewards/RewardHelper.h"
#include "model/script/ChoiceData.h"

namespace {

// Sent as CharacterId and Amount when no owner is found. A real Amount starts at 1, so the two
// cannot be mixed up.
constexpr int kUnknown = -1;

// Walks through the characters and returns the first whose index for the conversation is not
// negative, or null when there is none. Callers must expect null.
const CharacterProfile* ownerOfBonusConversation(int conversationId) {
    for (const CharacterProfile* character : GameProfile::all<CharacterProfile>()) {
        if (character->getBonusConversationIndex(conversationId) >= 0) return character;
    }
    return nullptr;
}

/// Whose bonus conversation it is, and which of theirs, counted from 1.
EventFields describeBonus(EventFields fields, const CharacterProfile* owner, int conversationId) {
    // All three fields are present even without an owner: the name is then empty and both numbers
    // are -1. With an owner, index 0 gives Amount 1 and index 2 gives Amount 3.
    return fields.text("CharacterName", owner ? owner->name : "")
        .number("CharacterId", owner ? owner->profileId : kUnknown)
        .number("Amount", owner ? owner->getBonusConversationIndex(conversationId) + 1 : kUnknown);
}

// The keys become field names unchanged, and each value is converted with asInt whatever type it
// had.
EventFields asIntegers(const EngineValueMap& values) {
    EventFields fields;
    for (const auto& [key, value] : values) fields.number(key, value.asInt());
    return fields;
}

}  // namespace

void AnalyticsController::chapterStarted() {
    const EventFields fields = withSeasonData({});
    PalvexAnalyticsController::logProgressStart("chapter", "1", fields.get());
    send("ChapterStarted", fields);
}

// Makes the same two reports as chapterDropped; here the outcome is "completed" and no instruction
// is named.
void AnalyticsController::chapterCompleted() {
    const EventFields fields = withSeasonData({});
    PalvexAnalyticsController::logProgressEnd("chapter", "2", "completed", fields.get());
    send("ChapterCompleted", fields);
}

void AnalyticsController::chapterDropped(int instructionId) {
    const EventFields fields = withSeasonData(EventFields().number("InstructionId", instructionId));
    PalvexAnalyticsController::logProgressEnd("chapter", "2", "aborted", fields.get());
    send("ChapterDropped", fields);
}

void AnalyticsController::skipDialogues(int firstInstructionId, int lastInstructionId) {
    const EventFields fields = withSeasonData(
        EventFields().number("InstructionIdStart", firstInstructionId).number("InstructionIdEnd", lastInstructionId));
    PalvexAnalyticsController::logAction("skip_dialogues", fields.get());
    send("SkipDialogues", fields);
}

void AnalyticsController::seasonRestarted(const EngineValueMap& values) {
    send("SeasonRestarted", asIntegers(values));
}

void AnalyticsController::chapterRestarted(const EngineValueMap& values) {
    send("ChapterRestarted", asIntegers(values));
}

// Used by the events of a running scene, which get no conversation id from their caller and take
// it from the chapter being read.
EventFields AnalyticsController::setBonusConversationData(EventFields fields) {
    const auto chapter = AnalyticsHost::get().getChapterBeingRead();
    // With a null owner describeBonus never looks at the id, so the 0 is only a filler.
    if (!chapter) return describeBonus(fields, nullptr, 0);
    return describeBonus(fields, ownerOfBonusConversation(chapter->conversationId), chapter->conversationId);
}

// The id comes from the caller and not from the chapter being read.
void AnalyticsController::bonusScenePurchased(int conversationId) {
    const CharacterProfile* owner = ownerOfBonusConversation(conversationId);
    // The price is 0 both without an owner and when the owner lists no cost for this conversation.
    // The contains test comes first so that at is never asked for an absent key.
    const int price = owner && owner->bonusCosts.contains(conversationId) ? owner->bonusCosts.at(conversationId) : 0;
    send("BonusScenePurchased", describeBonus({}, owner, conversationId).number("Price", price));
}

void AnalyticsController::bonusSceneStarted() {
    send("BonusSceneStarted", setBonusConversationData({}));
}

void AnalyticsController::bonusSceneCompleted() {
    send("BonusSceneCompleted", setBonusConversationData({}));
}

void AnalyticsController::bonusSceneRestarted() {
    send("BonusSceneRestarted", setBonusConversationData({}));
}

void AnalyticsController::choiceMade(const ChoiceData& choice) {
    EventFields fields;
    fields.text("ChoiceId", choice.choiceId)
        .text("QuestionText", choice.questionText)
        .text("Answer", choice.optionText)
        .text("Kind", choice.kind)
        .text("Category", choice.meterName)
        .number("Amount", choice.points)
        .text("CharacterName", choice.characterName)
        .number("CharacterId", choice.characterId);
    // Has to run before both reports below, so that they carry the same season data.
    setReadingSeasonData(fields);
    PalvexAnalyticsController::logChoice(fields.get());
    send("ChoiceMade", fields);
}

// Short form for a choice whose answer is a character. The id fills both ChoiceId and CharacterId,
// and the answer both Answer and CharacterName: answer "Ann" with id 7 gives ChoiceId "7",
// CharacterId 7 and "Ann" twice. The members not named here keep their defaults.
void AnalyticsController::choiceMade(const std::string& answer, int id, const std::string& question) {
    choiceMade({.choiceId = std::to_string(id),
                .optionText = answer,
                .questionText = question,
                .characterId = id,
                .characterName = answer});
}

void AnalyticsController::watchColorChanged(const std::string& kind) {
    send("WatchColorChanged", EventFields().text("Kind", kind));
}

// The event carries the new total as Amount; the change itself goes only to logResource.
void AnalyticsController::prizeMoneyChanged(int prizeMoney, int change) {
    const EventFields fields = EventFields().number("Amount", prizeMoney);
    PalvexAnalyticsController::logResource("prizemoney", "charisma", change, fields.get());
    send("PrizeMoneyChanged", fields);
}

// The season is passed on explicitly here, whereas the chapter events leave it to withSeasonData.
void AnalyticsController::endCardShown(int endingNumber, int seasonId) {
    send("EndCardShown", withSeasonData(EventFields().number("Amount", endingNumber), seasonId));
}

void AnalyticsController::achievementMade(const std::string& objectName, int achievementId, int levelId,
                                          RewardData reward) {
    EventFields fields;
    fields.text("ObjectName", objectName)
        .number("AchievementId", achievementId)
        .number("AchievementLevelId", levelId)
        .text("Kind", RewardHelper::getAnalyticRewardName(reward.type))
        .number("Amount", reward.value);
    send("AchievementMade", withSeasonData(fields));
}
