// Loading ahead the pictures that the next steps of the story show, on the stage or in a closet, and the sounds that
// they play.

#include <string>
#include <string_view>
#include <vector>

#include "closet/screen/ClosetMenu.h"
#include "model/data/GameProfile.h"
#include "model/looks/PlayerLook.h"
#include "model/records/CharacterProfile.h"
#include "model/records/CharacterTypes.h"
#include "model/script/LookProfiles.h"
#include "model/script/PresentationProfiles.h"
#include "model/script/StageProfiles.h"
#include "model/script/StateProfiles.h"
#include "model/season/SeasonState.h"
#include "platform/audio/EngineAudio.h"
#include "reading/dates/DateMeter.h"
#include "reading/dates/DateOverlays.h"
#include "reading/overlays/CardOverlays.h"
#include "reading/overlays/EventOverlays.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "reading/widgets/Counters.h"
#include "story/characters/Model.h"
#include "story/effects/OverlayEffect.h"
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

using Sounds = std::vector<std::string_view>;

/// The sounds that the instruction plays as it is carried out, or soon after.
void addSoundsOf(const StoryInstructionProfile& profile, Sounds& sounds) {
    using Type = StoryInstructionType;
    switch (profile.type) {
        case Type::PlaySound: return sounds.push_back(profile.as<StoryInstructionProfilePlaySound>()->sound);
        case Type::Scene:
            if (profile.as<StoryInstructionProfileScene>()->shouldUseOverlay())
                sounds.push_back(TransitionOverlay::kSound);
            return;
        case Type::StartEffect:
        case Type::EndEffect: {
            const auto* start = profile.as<StoryInstructionProfileStartEffect>();
            const auto* end = profile.as<StoryInstructionProfileEndEffect>();
            if (const char* sound = soundOfOverlayEffect(start ? start->effectName : end->effectName))
                sounds.push_back(sound);
            return;
        }
        case Type::ShowOverlay: {
            const auto card =
                static_cast<OverlayCardType>(profile.as<StoryInstructionProfileShowOverlay>()->overlayType);
            if (card == OverlayCardType::RuleBreak) sounds.push_back(RuleBreakOverlay::kSound);
            if (card == OverlayCardType::WorkshopTime) sounds.push_back(WorkshopTimeOverlay::kSound);
            return;
        }
        case Type::StartGreenWatchEvent: return sounds.push_back(kGreenWatchOn.sound);
        case Type::StopGreenWatchEvent: return sounds.push_back(kGreenWatchOff.sound);
        case Type::StartRedWatchEvent: return sounds.push_back(kRedWatchOn.sound);
        case Type::StopRedWatchEvent: return sounds.push_back(kRedWatchOff.sound);
        case Type::StartSexBanCounter: return sounds.push_back(SexBanOverlay::kSound);
        case Type::ReduceSexBanCounter: return sounds.push_back(kCountingSound);
        case Type::UpdatePrizeMoney: sounds.insert(sounds.end(), {kCountingSound, PrizeMoneyOverlay::kSound}); return;
        case Type::StartDate: sounds.insert(sounds.end(), {DateMeter::kFillSound, DateMeter::kPopSound}); return;
        case Type::EndDate: return sounds.push_back(EndDateOverlay::kPointsSound);
        default: return;
    }
}

/// A worker decodes them now, so that the steps that play them do not open their files in the middle of a frame. What
/// a way not taken would have played is kept with the other decoded sounds, and given up the same way.
void prepareSoundsOf(const std::vector<const StoryInstructionProfile*>& upcoming) {
    Sounds sounds;
    for (const StoryInstructionProfile* profile : upcoming) addSoundsOf(*profile, sounds);
    for (const std::string_view sound : sounds) {
        if (!sound.empty()) EngineAudio::preload(std::string(sound));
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
            addSkeletonOf(enter->character, items);
            if (const PlayerLook* look = lookOfNewActor(enter->character)) addItemsOf(*look, items);
        } else if (const auto* scene = profile.as<StoryInstructionProfileScene>()) {
            for (const std::string& file : stagePreparation->picturesOfPlace(scene->location, scene->occasions))
                items.push_back({Item::Kind::Picture, file});
        } else if (profile.as<StoryInstructionProfileCloset>()) {
            // A closet is built in one frame, which would otherwise wait for its backdrop to be decoded.
            for (const std::string& file : ClosetMenu::picturesOfLayout()) items.push_back({Item::Kind::Picture, file});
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
    prepareSoundsOf(upcoming);
    if (stagePreparation->hasWork() && !isScheduled(&ConversationMenu::stepStagePreparation))
        schedule(&ConversationMenu::stepStagePreparation);
}

void ConversationMenu::stepStagePreparation(float) {
    if (stagePreparation) stagePreparation->step();
    if (!stagePreparation || !stagePreparation->hasWork()) unschedule(&ConversationMenu::stepStagePreparation);
}
