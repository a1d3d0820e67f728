/*
 * Connects the dialogue with the statistics shown in a chapter's recap. Picks are written into the
 * ConversationState found through the season and chapter ids, and read from there again when the
 * recap is built. The recap walks the script's instructions, keeps the meaningful choices that
 * have a recorded pick, and pairs each with its options. Personality points go to the player, and
 * also to the chapter being read, so that a return to a checkpoint can take them back.
 */
#include "model/season/SeasonStatsController.h"

#include "model/cast/PlayerCastState.h"
#include "model/records/ConversationProfile.h"
#include "model/script/DialogueProfiles.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"

namespace {

ConversationState* findChapter(int seasonId, int conversationId) {
    const SeasonState* season = GameState::findSeason(seasonId);
    return season ? season->getConversationState(conversationId) : nullptr;
}

bool isMeaningful(const StoryInstructionProfileChoice* choice) {
    // A negative character id marks a choice that does not count for the recap; 0 still counts.
    return choice && choice->meaningfulChoiceNPC >= 0;
}

}  // namespace

MeaningfulChoiceData::MeaningfulChoiceData(int pickedOptionIndex, int characterId,
                                           const std::vector<DialogueOption>& choiceOptions)
    : pickedOptionIndex(pickedOptionIndex), characterId(characterId) {
    // The wording and rate are copied, so the recap data does not depend on the script's options
    // staying alive.
    for (const DialogueOption& option : choiceOptions) options.emplace_back(option.endScreenText, option.pickRate);
}

SeasonStatsController* SeasonStatsController::get() {
    return GameState::get() ? GameState::get()->seasonStatsController.get() : nullptr;
}

void SeasonStatsController::onDialogOptionPicked(int seasonId, int conversationId,
                                                 const StoryInstructionProfileChoice* choice, int optionIndex) {
    ConversationState* chapter = findChapter(seasonId, conversationId);
    if (chapter && isMeaningful(choice)) chapter->dialogOptionPicked(choice->choiceId, optionIndex);
}

int SeasonStatsController::getPickedOptionIndex(int seasonId, int conversationId, const std::string& choiceId) const {
    const ConversationState* chapter = findChapter(seasonId, conversationId);
    return chapter ? chapter->getPickedDialogOptionForChoice(choiceId) : ConversationState::kNotPicked;
}

std::shared_ptr<SeasonStatsController::MeaningfulChoices> SeasonStatsController::getMeaningfulChoicesForConversation(
    int seasonId, int conversationId) const {
    auto choices = std::make_shared<MeaningfulChoices>();
    const ConversationState* chapter = findChapter(seasonId, conversationId);
    ConversationProfile* profile = chapter ? chapter->getProfile() : nullptr;
    // The list is returned empty rather than null, so callers can go through it without a check.
    if (!profile) return choices;

    for (const StoryInstructionProfile* instruction : profile->getInstructions()) {
        const auto* choice = instruction ? instruction->as<StoryInstructionProfileChoice>() : nullptr;
        if (!isMeaningful(choice)) continue;
        const int pick = chapter->getPickedDialogOptionForChoice(choice->choiceId);
        // A choice without a recorded pick, for example on a branch the player did not take, gets
        // no line in the recap.
        if (pick >= 0) choices->emplace_back(pick, choice->meaningfulChoiceNPC, choice->options);
    }
    return choices;
}

int SeasonStatsController::getPopularOptionIndex(const MeaningfulChoiceData& data) {
    int popular = 0;
    float bestRate = 0;
    for (int index = 0; index < std::ssize(data.options); ++index) {
        const float rate = data.options[index].second;
        // The strict comparison lets the earlier option win a tie. With rates 50, 30, 30 and
        // option 0 picked, the result is 1: the player's own option is passed over although it
        // leads.
        if (index != data.pickedOptionIndex && rate > bestRate) {
            popular = index;
            bestRate = rate;
        }
    }
    return popular;
}

// Books the change in the player's total, not the points asked for, so the chapter's score matches
// what was really added. If a total of 4 ends at 6, the chapter gets 2. The total must therefore
// be read before the points are added. Outside reading, only the player's total changes.
void SeasonStatsController::addPersonalityPoints(int seasonId, PersonalityType type, int points) {
    const SeasonState* season = GameState::findSeason(seasonId);
    PlayerCastState* player = season ? season->getPlayerCastState() : nullptr;
    if (!player) return;
    const int before = player->personalityPoints[type];
    player->addPersonalityPoints(type, points);
    if (ConversationState* reading = season->getConversationBeingRead())
        reading->scoredPersonalityPoints[type] += player->personalityPoints[type] - before;
}
