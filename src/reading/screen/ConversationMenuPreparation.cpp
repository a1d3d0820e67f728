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
#include "story/characters/Model.h"
#include "story/stage/StagePreparation.h"

namespace {

using Item = StagePreparation::Item;
using Items = std::vector<Item>;

void addItemsOf(const PlayerLook& look, Items& items) {
    for (const auto& [slot, id] : look.itemIds) {
        if (id <= 0) continue;
        if (std::string file = look.getFileName(slot); !file.empty())
            items.push_back({Item::Kind::LookItem, std::move(file), slot});
    }
}

/// Read once and kept; the first entrance on each skeleton needs it.
void addSkeletonOf(int id, Items& items) {
    std::pair<std::string, std::string> files;
    if (id == kPlayerId) {
        const SeasonState* season = ActiveChapter::season();
        files = Model::playerSkeletonFiles(season ? season->getGenderForCast(kPlayerId) : CharacterGender::Female);
    } else if (const auto* profile = GameProfile::find<CharacterProfile>(id)) {
        files = Model::skeletonFilesOf(*profile);
    } else {
        return;
    }
    items.push_back({Item::Kind::Skeleton, std::move(files.first), std::move(files.second)});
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
            addSkeletonOf(enter->character, items);
            if (const PlayerLook* look = lookOfNewActor(enter->character)) addItemsOf(*look, items);
        } else if (const auto* scene = profile.as<StoryInstructionProfileScene>()) {
            for (const std::string& file : stagePreparation->picturesOfPlace(scene->location, scene->occasions))
                items.push_back({Item::Kind::Picture, file});
        }
    };

    Items wanted;
    for (const StoryInstructionProfile* profile : upcoming) addNeedsOf(*profile, wanted);
    // What this step uses is held until it has been taken up, but not loaded here: the step loads it itself.
    Items usedNow;
    addNeedsOf(current, usedNow);
    for (const auto& item : usedNow) {
        if (stagePreparation->isLoaded(item)) wanted.push_back(item);
    }

    stagePreparation->want(wanted);
    if (stagePreparation->hasWork() && !isScheduled(&ConversationMenu::stepStagePreparation))
        schedule(&ConversationMenu::stepStagePreparation);
}

void ConversationMenu::stepStagePreparation(float) {
    if (stagePreparation) stagePreparation->step();
    if (!stagePreparation || !stagePreparation->hasWork()) unschedule(&ConversationMenu::stepStagePreparation);
}
