// Loading ahead the pictures that the next steps of the story put on the stage.

#include <vector>

#include "model/data/GameProfile.h"
#include "model/looks/PlayerLook.h"
#include "model/records/CharacterProfile.h"
#include "model/records/CharacterTypes.h"
#include "model/script/StageProfiles.h"
#include "model/season/SeasonState.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "story/stage/StagePreparation.h"

namespace {

using Items = std::vector<StagePreparation::Item>;

void addItemsOf(const PlayerLook& look, Items& items) {
    for (const auto& [slot, id] : look.itemIds) {
        if (id <= 0) continue;
        if (std::string file = look.getFileName(slot); !file.empty()) items.emplace_back(std::move(file), slot);
    }
}

}  // namespace

const PlayerLook* ConversationMenu::lookOfNewActor(int id) const {
    if (const PlayerLook* bonus = ActiveChapter::bonusLookOf(id)) return bonus;
    const SeasonState* season = ActiveChapter::season();
    if (id == kPlayerId) return season ? season->getCurrentPlayerLook() : nullptr;
    if (const PlayerLook* seasonLook = season ? season->getLookForCast(id) : nullptr) return seasonLook;
    const auto* profile = GameProfile::find<CharacterProfile>(id);
    return profile ? profile->getLook() : nullptr;
}

void ConversationMenu::prepareStage(const StoryInstructionProfile& current,
                                    const std::vector<const StoryInstructionProfile*>& upcoming) {
    if (!stagePreparation) stagePreparation = std::make_unique<StagePreparation>();
    const auto addNeedsOf = [this](const StoryInstructionProfile& profile, Items& items) {
        if (const auto* enter = profile.as<StoryInstructionProfileEnter>()) {
            if (const PlayerLook* look = lookOfNewActor(enter->character)) addItemsOf(*look, items);
        } else if (const auto* scene = profile.as<StoryInstructionProfileScene>()) {
            for (const std::string& file : stagePreparation->picturesOfPlace(scene->location, scene->occasions))
                items.emplace_back(file, "");
        }
    };

    Items wanted;
    for (const StoryInstructionProfile* profile : upcoming) addNeedsOf(*profile, wanted);
    // What this step uses is held until it has been taken up, but not loaded here: the step loads it itself.
    Items usedNow;
    addNeedsOf(current, usedNow);
    for (const auto& item : usedNow) {
        if (stagePreparation->isWanted(item)) wanted.push_back(item);
    }

    stagePreparation->want(wanted);
    if (stagePreparation->hasWork() && !isScheduled(&ConversationMenu::stepStagePreparation))
        schedule(&ConversationMenu::stepStagePreparation);
}

void ConversationMenu::stepStagePreparation(float) {
    if (stagePreparation) stagePreparation->step();
    if (!stagePreparation || !stagePreparation->hasWork()) unschedule(&ConversationMenu::stepStagePreparation);
}
