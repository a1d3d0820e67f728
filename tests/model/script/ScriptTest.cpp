/*
 * Builds instruction profiles from small JSON maps and checks the fields they end up with. Most
 * tests call a profile's constructor directly, while those on types and downloads go through
 * createProfile, which goes by the "type" key and also handles nested instructions. The maps are
 * often damaged or incomplete, because a profile has to come out usable from whatever the script
 * holds.
 */
#include <gmock/gmock.h>

#include "model/data/Parameters.h"
#include "model/script/StoryInstructionFactory.h"
#include "model/script/StoryInstructionProfiles.h"
#include "support/FileTest.h"
#include "support/Json.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Script = FileTest;

/// In the order of their numbers.
// clang-format off
constexpr const char* kTypeTexts[] = {
    "add_checkpoint", "animation", "change_look", "choice", "choose_npc", "closet", "delay", "dialogue_line",
    "end_date", "end_effect", "enter", "exit", "hide_character_info", "hide_hint_bubble", "hide_prize_money", "if",
    "if_player_has_interest", "if_character_stage", "introduce_character", "love_interest_stage_to_notes",
    "move_camera", "narration", "note", "play_sound", "prize_money_to_notes", "reduce_sex_ban_counter",
    "remove_checkpoint", "save_outfit_for_bonus", "scene", "show_character_info", "show_hint_bubble", "show_overlay",
    "show_prize_money", "spawn", "start_date", "start_effect", "start_green_watch_event", "start_red_watch_event",
    "start_sex_ban_counter", "start_spine_animation", "start_video", "stop_green_watch_event", "stop_red_watch_event",
    "stop_skipping", "update_achievement", "update_prize_money", "reset_cast_season_look",
    "toggle_watches_availability", "zoom_in", "zoom_out"};
// clang-format on

TEST_F(Script, AllFiftyTypesParseEvenWithEveryContainerDamaged) {
    // One map serves all the types, so every constructor meets damaged values under the keys it
    // reads: a bare number and null among the options, a nested instruction of unknown type, an
    // input too large for a 32-bit int. "next" is a number written as text and must still come out
    // as 8.
    EngineValueMap entry = jsonMap(R"({"id": 3, "next": "8", "options": [1, null], "instructions": [2, {"type": "?"}],
        "slots": ["x"], "looks": {"f": 1, "m": {"outfits": {}}}, "input": "99999999999", "character": [],
        "meaningfulChoiceNPC": "nobody", "conditions": 4})");
    // The enumerators count from 1 in table order, so add_checkpoint is 1 and zoom_out is 50. A
    // type inserted in the middle of either list shifts all later numbers and fails here.
    int number = 0;
    for (const char* text : kTypeTexts) {
        entry["type"] = text;
        const StoryInstructionProfile* profile = StoryInstructionFactory::createProfile(entry);
        ASSERT_NE(profile, nullptr) << text;
        EXPECT_EQ(static_cast<int>(profile->type), ++number) << text;
        EXPECT_EQ(profile->id, 3);
        EXPECT_EQ(profile->next, 8);
    }
    // Catches a text dropped from the end of the table, which the loop alone would not notice.
    EXPECT_EQ(number, 50);

    // Type texts match exactly: a capital letter, a leading space or an empty text gives None.
    for (const char* text : {"Scene", " scene", ""})
        EXPECT_EQ(getStoryInstructionType(text), StoryInstructionType::None);
}

TEST_F(Script, MissingKeysTakeTheirDefaults) {
    const EngineValueMap none;
    EXPECT_TRUE(StoryInstructionProfileNote(none).addNumbers);
    EXPECT_TRUE(StoryInstructionProfilePlaySound(none).isEffect);
    EXPECT_EQ(StoryInstructionProfileShowHintBubble(none).enterDelay, 1);
    EXPECT_EQ(StoryInstructionProfileCloset(none).characterLookDomain, CharacterDataDomain::Date);
    EXPECT_EQ(StoryInstructionProfileResetCastSeasonLook(none).characterId, -1);
    EXPECT_EQ(StoryInstructionProfileChoice(none).meaningfulChoiceNPC, -1);
    EXPECT_FALSE(StoryInstructionProfileScene(none).shouldUseOverlay());
    // With both keys present the overlay is 1, not the 3 that was given.
    EXPECT_EQ(StoryInstructionProfileScene(jsonMap(R"({"overlay": 3, "useOverlay": true})")).overlay, 1);
}

TEST_F(Script, InstructionsNameWhatMustBeDownloaded) {
    // A voiceover counts by its leading digits without the last one, so "50031_a" needs 5003, and
    // "hello12", which has none, gives 0. A sound keeps all its leading digits. A spawn gathers
    // the items of its children through every level and passes over the unknown "dance".
    const std::pair<const char*, std::set<int>> cases[] = {
        {R"({"type": "dialogue_line", "character": 5001, "voiceover": "50031_a"})", {5001, 5003}},
        {R"({"type": "dialogue_line", "voiceover": "hello12"})", {0}},
        {R"({"type": "play_sound", "sound": "12ab"})", {12}},
        {R"({"type": "scene", "character": 5001, "location": 502})", {502, 5001}},
        {R"({"type": "closet", "looks": {"f": {"outfits": [2, 1]}, "m": {"faces": [3]}}})", {1, 2, 3}},
        {R"({"type": "spawn", "instructions": [{"type": "enter", "character": 5001}, {"type": "dance"},
            {"type": "spawn", "instructions": [{"type": "exit", "character": 5002}]}]})",
         {5001, 5002}},
    };
    for (const auto& [json, items] : cases) {
        EXPECT_EQ(StoryInstructionFactory::createProfile(jsonMap(json))->requiredItems, items) << json;
    }
    // An unknown child is left out, not kept as a null entry.
    EXPECT_THAT(StoryInstructionProfileSpawn(jsonMap(R"({"instructions": [{"type": "dance"}]})")).children, IsEmpty());
}

TEST_F(Script, AChoiceReadsItsOptions) {
    const StoryInstructionProfileChoice choice(jsonMap(R"({"text": "Well?", "meaningfulChoiceNPC": "5004", "options": [
        {"next": 4, "personality": {"type": 2, "points": 3}}, {"personality": {"type": 1, "points": 0}}]})"));
    EXPECT_EQ(choice.textTemplate, "Well?");
    EXPECT_EQ(choice.meaningfulChoiceNPC, 5004);
    ASSERT_EQ(choice.options.size(), 2U);
    EXPECT_THAT(choice.options[0].personality, testing::Optional(testing::FieldsAre(PersonalityType::Naughty, 3)));
    // Zero points leave the optional empty, although the key is there with a valid type.
    EXPECT_FALSE(choice.options[1].personality);
}

TEST_F(Script, ACharacterIsGivenByIdOrByNote) {
    const StoryInstructionProfileIfCharacterStage byId(jsonMap(R"({"input": 5002})"));
    const StoryInstructionProfileIfCharacterStage byNote(jsonMap(R"({"input": "[crush]"})"));
    // Only one of the two fields is filled: a number leaves the name empty, and a bracketed note
    // leaves the id at -1.
    EXPECT_THAT(std::pair(byId.characterId, byId.characterName), testing::Pair(5002, ""));
    EXPECT_THAT(std::pair(byNote.characterId, byNote.characterName), testing::Pair(-1, "[crush]"));
}

TEST_F(Script, ASoundTakesTheDurationsThatItLeavesOpenFromTheParameters) {
    Parameters parameters;
    parameters.load(
        jsonMap(R"({"defaultMusicValues": {"fadeInDuration": 1, "fadeOutDuration": 2, "delayDuration": 3}})"));
    // A duration of -1 counts as open and takes the parameter's 1, while 0 is a real value and
    // stays. The delay is absent and so takes 3.
    const StoryInstructionProfilePlaySound sound(jsonMap(R"({"fadeInDuration": -1, "fadeOutDuration": 0})"));
    EXPECT_THAT((std::vector{sound.fadeInDuration, sound.fadeOutDuration, sound.enterDelay}), ElementsAre(1, 0, 3));
}

}  // namespace
