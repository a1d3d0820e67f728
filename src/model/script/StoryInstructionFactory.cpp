/*
 * Maps the "type" text of a script entry to an instruction type and to a function that builds the
 * matching profile. Both lookups go through findRecipe(), whose one table is built on the first
 * call and only read after that. A known text yields a Recipe: getStoryInstructionType() returns
 * its enum value, while createProfile() runs its function on the whole entry. An unknown text
 * yields no recipe, which the first reports as None and the second as null.
 */
#include "model/script/StoryInstructionFactory.h"

#include <string_view>
#include <unordered_map>

#include "model/script/StoryInstructionProfiles.h"
#include "platform/base/CreateObject.h"
#include "platform/base/ValueAccessors.h"

namespace {

// What one text stands for: the enum value, and the way to build a profile of the class that
// carries it.
struct Recipe {
    StoryInstructionType type;
    // A plain function pointer, so that a recipe can be a compile-time constant. It returns the
    // base type, which lets one signature fit all the profile classes.
    StoryInstructionProfile* (*create)(const EngineValueMap&);
};

// Takes the enum value and the class to build from the same T, so the two cannot disagree within a
// recipe. The lambda captures nothing, which is what lets it convert to the function pointer.
template <class T>
constexpr Recipe kRecipe{
    T::kType, [](const EngineValueMap& map) -> StoryInstructionProfile* { return makeAutoreleased<T>(map); }};

const Recipe* findRecipe(std::string_view typeText) {
    // The keys are views of string literals, which live as long as the program; a view of a
    // temporary string would dangle here. Matching is exact, case included: "zoom_in" is found and
    // "Zoom_in" is not.
    static const std::unordered_map<std::string_view, Recipe> recipes{
        {"add_checkpoint", kRecipe<StoryInstructionProfileAddCheckpoint>},
        {"animation", kRecipe<StoryInstructionProfileAnimation>},
        {"change_look", kRecipe<StoryInstructionProfileChangeLook>},
        {"choice", kRecipe<StoryInstructionProfileChoice>},
        {"choose_npc", kRecipe<StoryInstructionProfileChooseNPC>},
        {"closet", kRecipe<StoryInstructionProfileCloset>},
        {"delay", kRecipe<StoryInstructionProfileDelay>},
        {"dialogue_line", kRecipe<StoryInstructionProfileDialogueLine>},
        {"end_date", kRecipe<StoryInstructionProfileEndDate>},
        {"end_effect", kRecipe<StoryInstructionProfileEndEffect>},
        {"enter", kRecipe<StoryInstructionProfileEnter>},
        {"exit", kRecipe<StoryInstructionProfileExit>},
        {"hide_character_info", kRecipe<StoryInstructionProfileHideCharacterInfo>},
        {"hide_hint_bubble", kRecipe<StoryInstructionProfileHideHintBubble>},
        {"hide_prize_money", kRecipe<StoryInstructionProfileHidePrizeMoney>},
        {"if", kRecipe<StoryInstructionProfileIf>},
        {"if_player_has_interest", kRecipe<StoryInstructionProfileIfPlayerHasInterest>},
        {"if_character_stage", kRecipe<StoryInstructionProfileIfCharacterStage>},
        {"introduce_character", kRecipe<StoryInstructionProfileIntroduceCharacter>},
        {"love_interest_stage_to_notes", kRecipe<StoryInstructionProfileLoveInterestStageToNotes>},
        {"move_camera", kRecipe<StoryInstructionProfileMoveCamera>},
        {"narration", kRecipe<StoryInstructionProfileNarration>},
        {"note", kRecipe<StoryInstructionProfileNote>},
        {"play_sound", kRecipe<StoryInstructionProfilePlaySound>},
        {"prize_money_to_notes", kRecipe<StoryInstructionProfilePrizeMoneyToNotes>},
        {"reduce_sex_ban_counter", kRecipe<StoryInstructionProfileReduceSexBanCounter>},
        {"remove_checkpoint", kRecipe<StoryInstructionProfileRemoveCheckpoint>},
        {"save_outfit_for_bonus", kRecipe<StoryInstructionProfileSaveOutfitForBonus>},
        {"scene", kRecipe<StoryInstructionProfileScene>},
        {"show_character_info", kRecipe<StoryInstructionProfileShowCharacterInfo>},
        {"show_hint_bubble", kRecipe<StoryInstructionProfileShowHintBubble>},
        {"show_overlay", kRecipe<StoryInstructionProfileShowOverlay>},
        {"show_prize_money", kRecipe<StoryInstructionProfileShowPrizeMoney>},
        {"spawn", kRecipe<StoryInstructionProfileSpawn>},
        {"start_date", kRecipe<StoryInstructionProfileStartDate>},
        {"start_effect", kRecipe<StoryInstructionProfileStartEffect>},
        {"start_green_watch_event", kRecipe<StoryInstructionProfileStartGreenWatchEvent>},
        {"start_red_watch_event", kRecipe<StoryInstructionProfileStartRedWatchEvent>},
        {"start_sex_ban_counter", kRecipe<StoryInstructionProfileStartSexBanCounter>},
        {"start_spine_animation", kRecipe<StoryInstructionProfileStartSpineAnimation>},
        {"start_video", kRecipe<StoryInstructionProfileStartVideo>},
        {"stop_green_watch_event", kRecipe<StoryInstructionProfileStopGreenWatchEvent>},
        {"stop_red_watch_event", kRecipe<StoryInstructionProfileStopRedWatchEvent>},
        {"stop_skipping", kRecipe<StoryInstructionProfileStopSkipping>},
        {"update_achievement", kRecipe<StoryInstructionProfileUpdateAchievement>},
        {"update_prize_money", kRecipe<StoryInstructionProfileUpdatePrizeMoney>},
        {"reset_cast_season_look", kRecipe<StoryInstructionProfileResetCastSeasonLook>},
        {"toggle_watches_availability", kRecipe<StoryInstructionProfileToggleWatchesAvailability>},
        {"zoom_in", kRecipe<StoryInstructionProfileZoomIn>},
        {"zoom_out", kRecipe<StoryInstructionProfileZoomOut>},
    };
    const auto found = recipes.find(typeText);
    // The pointer leads into the static table, which does not change once built, so it stays valid
    // after the call. The table owns the recipe, and callers must not delete it.
    return found != recipes.end() ? &found->second : nullptr;
}

}  // namespace

StoryInstructionType getStoryInstructionType(std::string_view text) {
    const Recipe* recipe = findRecipe(text);
    return recipe ? recipe->type : StoryInstructionType::None;
}

StoryInstructionProfile* StoryInstructionFactory::createProfile(const EngineValueMap& map) {
    // An entry whose type is "delay", for example, gets the recipe that makes a
    // StoryInstructionProfileDelay, and that profile then reads its own keys from the same map.
    const Recipe* recipe = findRecipe(stringForKey(map, "type"));
    return recipe ? recipe->create(map) : nullptr;
}
