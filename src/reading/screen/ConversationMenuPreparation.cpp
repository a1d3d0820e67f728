// Loading ahead the pictures that the next steps of the story show, on the stage, in a closet or on a date's start
// card, and the sounds that they play.

#include <algorithm>
#include <optional>
#include <set>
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
#include "platform/render/EngineTextureCache.h"
#include "reading/dates/DateMeter.h"
#include "reading/dates/DateOverlays.h"
#include "reading/overlays/CardOverlays.h"
#include "reading/overlays/EventOverlays.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "reading/widgets/Counters.h"
#include "story/characters/Model.h"
#include "story/effects/OverlayEffect.h"
#include "story/pictures/ContentController.h"
#include "story/stage/StagePreparation.h"
#include "ui/layout/LuxNodeFactory.h"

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

/// A date's start card shows the player and the partner.
std::vector<int> coupleOf(const StoryInstructionProfileStartDate& date) {
    return {kPlayerId, date.characterId};
}

/// Whom the step dresses anew, so that a picture drawn of them before it would be of an old look.
std::optional<int> dressedBy(const StoryInstructionProfile& profile) {
    if (const auto* closet = profile.as<StoryInstructionProfileCloset>()) return closet->character;
    if (const auto* change = profile.as<StoryInstructionProfileChangeLook>()) return change->character;
    return std::nullopt;
}

/// Asked for as the layout's node asks for it, since the texture cache keeps a file as it was first asked for.
Item::Kind kindOf(const LuxWidget::ShownPicture& picture) {
    return picture.keeping == LuxNodeFactory::kButtonPictureKeeping ? Item::Kind::ButtonPicture
                                                                    : Item::Kind::LayoutPicture;
}

/// A frame that has just done something else is not given a portrait to draw as well.
constexpr int kQuietFramesBeforePortrait = 3;

/// A picture that only the preparation brought in, and that nothing shows, leaves the texture cache with it.
void letGo(const std::string& file, const AutoManagedPtr<EngineTexture>& texture, bool broughtIn) {
    EngineTextureCache& textures = EngineTextureCache::get();
    const bool onlyCacheAndThis = texture && texture->getReferenceCount() == 2;
    if (broughtIn && onlyCacheAndThis && textures.getTextureForKey(file) == texture.get())
        textures.removeTextureForKey(file);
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
            for (const LuxWidget::ShownPicture& picture : ClosetMenu::picturesOfLayout())
                items.push_back({kindOf(picture), picture.file});
        } else if (const auto* date = profile.as<StoryInstructionProfileStartDate>()) {
            // A date's start card draws its portraits with the items that the couple wear. Its own pictures and the
            // portraits are prepared beside the stage's, by `stepDatePortraits`.
            for (const int id : coupleOf(*date)) {
                if (const PlayerLook* look = lookOfNewActor(id)) addItemsOf(*look, items);
            }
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
    prepareDatePortraits(current, upcoming);
}

void ConversationMenu::stepStagePreparation(float) {
    if (stagePreparation) stagePreparation->step();
    if (!stagePreparation || !stagePreparation->hasWork()) unschedule(&ConversationMenu::stepStagePreparation);
}

void ConversationMenu::dropPreparation() {
    stagePreparation.reset();
    if (ContentController* pictures = ContentController::get()) pictures->wantProfilePictures(0, {});
    prepareDateCardPictures(false);
}

// A portrait would show the look of the moment, so none is drawn of someone whom an earlier step dresses anew. The
// card's own step holds its portraits until it has taken them up.
void ConversationMenu::prepareDatePortraits(const StoryInstructionProfile& current,
                                            const std::vector<const StoryInstructionProfile*>& upcoming) {
    ContentController* pictures = ContentController::get();
    if (!pictures) return;

    std::vector<int> wanted;
    std::set<int> dressed;
    const auto addCouple = [&](const StoryInstructionProfile& profile) {
        if (const std::optional<int> id = dressedBy(profile)) dressed.insert(*id);
        const auto* date = profile.as<StoryInstructionProfileStartDate>();
        if (!date) return;
        for (const int id : coupleOf(*date)) {
            if (!dressed.contains(id) && std::ranges::find(wanted, id) == wanted.end()) wanted.push_back(id);
        }
    };
    const bool isDateNow = current.as<StoryInstructionProfileStartDate>() != nullptr;
    if (isDateNow) addCouple(current);
    for (const StoryInstructionProfile* profile : upcoming) addCouple(*profile);
    const bool isDateAhead = isDateNow || std::ranges::any_of(upcoming, [](const StoryInstructionProfile* profile) {
                                 return profile->as<StoryInstructionProfileStartDate>() != nullptr;
                             });

    pictures->wantProfilePictures(ActiveChapter::seasonId(), wanted);
    prepareDateCardPictures(isDateAhead);
    isClosetAtHand = current.as<StoryInstructionProfileCloset>() != nullptr;
    framesWithoutPortraitWork = 0;
    if ((isDateAhead || pictures->wantsProfilePictures()) && !isScheduled(&ConversationMenu::stepDatePortraits))
        schedule(&ConversationMenu::stepDatePortraits);
}

// Decoded ahead, so that the card's first frame does not wait for its backdrop. Once no card is ahead they are let go,
// and the card lets go of them as it always did.
void ConversationMenu::prepareDateCardPictures(bool isDateAhead) {
    isDateCardAhead = isDateAhead;
    if (!isDateAhead) {
        for (const auto& [file, picture] : std::exchange(dateCardPictures, {}))
            letGo(file, picture.texture, picture.broughtIn);
        return;
    }
    for (const auto& [file, keeping] : StartDateOverlay::picturesOfLayout())
        dateCardPictures.try_emplace(file).first->second.keeping = keeping;
}

bool ConversationMenu::loadNextDateCardPicture() {
    EngineTextureCache& textures = EngineTextureCache::get();
    for (auto& [file, picture] : dateCardPictures) {
        if (picture.texture || picture.isMissing) continue;
        picture.broughtIn = textures.getTextureForKey(file) == nullptr;
        picture.texture = textures.addImageIfPresent(file, picture.keeping);
        picture.isMissing = !picture.texture;
        if (picture.texture) picture.texture->showSoon();
        return true;
    }
    return false;
}

// One a frame, in frames that load nothing else ahead, and not while a closet may still change a look.
void ConversationMenu::stepDatePortraits(float) {
    ContentController* pictures = ContentController::get();
    if (!pictures || (!isDateCardAhead && !pictures->wantsProfilePictures()))
        return unschedule(&ConversationMenu::stepDatePortraits);

    const ClosetMenu* closet = ClosetMenu::get();
    const bool isChoosing = closet ? closet->isEditing() : isClosetAtHand;
    if (isChoosing || (stagePreparation && stagePreparation->hasWork())) {
        framesWithoutPortraitWork = 0;
        return;
    }
    if (++framesWithoutPortraitWork < kQuietFramesBeforePortrait) return;
    if (loadNextDateCardPicture() || pictures->drawNextWantedProfile()) framesWithoutPortraitWork = 0;
}
