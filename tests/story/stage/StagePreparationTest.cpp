/*
 * Checks that what the coming steps of a story need is loaded while the reader is still on an
 * earlier line, and let go once it is no longer wanted. A test opens a script, reads up to a line,
 * steps enough frames for the loading to happen, and then looks into the shared caches of atlases,
 * textures, skeletons and sounds. The helpers of the fixture turn a character or a place into file
 * names and ask those caches about them. Since the caches outlive a single script, the tests first
 * assert that something is loaded before they expect it to be gone.
 */
#include <algorithm>
#include <set>

#include "core/text/StringUtils.h"
#include "model/looks/PlayerLook.h"
#include "model/records/CharacterProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/season/SeasonState.h"
#include "platform/audio/EngineAudio.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/render/backend/GlCapabilities.h"
#include "platform/skeleton/data/SkeletonAtlas.h"
#include "reading/screen/ConversationMenu.h"
#include "story/characters/Model.h"
#include "story/stage/GameLayer.h"
#include "support/AlikePictures.h"
#include "support/QuietFrames.h"
#include "support/ReadingTest.h"
#include "ui/skeleton/AtlasCache.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

namespace {

/// A question whose answers bring in Imani, the host or Mateo, or go to a place.
constexpr char kTwoWays[] = R"([{"type": "narration", "id": 1, "text": "Ask"},
    {"type": "choice", "id": 2, "relationshipInterestId": 5001, "text": "Who?",
     "options": [{"text": "Imani", "next": 10}, {"text": "Tova", "next": 20}, {"text": "Mateo", "next": 25},
                 {"text": "Away", "next": 40}]},
    {"type": "narration", "id": 3, "text": "Never"},
    {"type": "enter", "id": 10, "character": 5001, "to": 1},
    {"type": "dialogue_line", "id": 11, "character": 5001, "text": "Imani here", "next": 30},
    {"type": "enter", "id": 20, "character": 5000, "to": 2},
    {"type": "dialogue_line", "id": 21, "character": 5000, "text": "Tova here", "next": 30},
    {"type": "enter", "id": 25, "character": 5002, "to": 2},
    {"type": "dialogue_line", "id": 26, "character": 5002, "text": "Mateo here", "next": 30},
    {"type": "narration", "id": 30, "text": "Then"},
    {"type": "narration", "id": 31, "text": "End", "next": 50},
    {"type": "scene", "id": 40, "location": 700},
    {"type": "narration", "id": 41, "text": "Elsewhere"},
    {"type": "narration", "id": 50, "text": "Done"}])";

// The scripts write this number out in their own text, as "location": 700, so a change here has to
// be made there too.
constexpr int kPlace = 700;
/// The host's skeleton, which brings its own atlas.
constexpr char kHostsSkeleton[] = "64008_tova.json";
constexpr char kHostsAtlas[] = "64008_tova.atlas";
constexpr char kHostsPicture[] = "64008_tova.png";

/// Frames enough for every picture within the bound to be loaded, one a frame.
constexpr int kFramesToPrepare = 40;

class StagePreparationTest : public ReadingTest {
protected:
    /// The look's files, each with its slot.
    static std::vector<std::pair<std::string, std::string>> filesOf(int characterId) {
        // The look that the season holds for the cast member comes first; the one in the
        // character's profile is used only when the season has none.
        const PlayerLook* look = season().getLookForCast(characterId);
        if (!look) look = GameProfile::find<CharacterProfile>(characterId)->getLook();
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& [slot, id] : look->itemIds) {
            // A slot with no item, or whose item has no file, is left out, so no caller looks up
            // an empty name.
            if (id > 0 && !look->getFileName(slot).empty()) files.emplace_back(look->getFileName(slot), slot);
        }
        return files;
    }

    static bool isLoaded(int characterId) {
        const auto files = filesOf(characterId);
        // Without the check for an empty list, all_of would be true for a character with no files
        // and report it as loaded.
        return !files.empty() && std::ranges::all_of(files, [](const auto& file) {
            return AtlasCache::fetchAtlas(file.first) != nullptr;
        });
    }

    /// Of what the player does not wear too: its atlas, or its picture in the texture cache.
    static bool isAnyLoaded(int characterId) {
        const PlayerLook* player = season().getCurrentPlayerLook();
        return std::ranges::any_of(filesOf(characterId), [player](const auto& file) {
            const auto& [name, slot] = file;
            const std::string picture = stringReplaceCopy(name, ".atlas", ".png");
            // A file that the player wears in the same slot is skipped, since it may rightly stay
            // loaded for the player. For the rest, an atlas such as hat.atlas is also looked for
            // as hat.png, so a picture left behind after its atlas has gone still counts.
            return player->getFileName(slot) != name &&
                   (AtlasCache::fetchAtlas(name) != nullptr || EngineTextureCache::get().getTextureForKey(picture));
        });
    }

    static bool isAnyOfTheHostLoaded() {
        // One of the three is enough, so an expectation that this is false demands that skeleton,
        // atlas and picture have all gone.
        return VeskSkeletonAnimation::isSkeletonFileRead(kHostsSkeleton) || AtlasCache::fetchAtlas(kHostsAtlas) ||
               EngineTextureCache::get().getTextureForKey(kHostsPicture);
    }

    static bool isAnyPictureOfThePlaceLoaded() {
        // This is false for an empty list as well, so a test that expects the pictures to be gone
        // must first have seen this return true.
        return std::ranges::any_of(GameLayer::picturesOf(kPlace, {}), [](const std::string& picture) {
            return EngineTextureCache::get().getTextureForKey(picture) != nullptr;
        });
    }

    /// The screen once Imani, entering after a line or as the chapter's first step, has said her line.
    EngineImage imaniEntering(bool afterALine) {
        openScript(afterALine ? R"([{"type": "narration", "text": "Wait"},
                                    {"type": "enter", "character": 5001, "to": 1},
                                    {"type": "dialogue_line", "character": 5001, "text": "Imani here"}])"
                              : R"([{"type": "enter", "character": 5001, "to": 1},
                                    {"type": "dialogue_line", "character": 5001, "text": "Imani here"}])",
                   // From the start, and not with the other script, which may still be held from the launch before.
                   [](GameState& state) {
                       SeasonState& season = *state.getSeasonState(Sample::kSeason);
                       season.removeConversationStateForId(Sample::kFirstChapter);
                       season.removeConversationCheckpoint(Sample::kFirstChapter);
                       GameProfile::find<ConversationProfile>(Sample::kFirstChapter)->clearInstructions();
                   });
        if (afterALine) {
            // The extra line gives the loading time to finish before Imani enters. Without it her
            // entrance is the first step, and nothing has been stepped for it in advance.
            readUntil("Wait");
            player.step(kFramesToPrepare);
            // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
            // stand in a function that returns an image.
            EXPECT_TRUE(isLoaded(Cast::Imani));
        }
        readUntil("Imani here");
        // Nothing else, such as the place's lanterns, which sway on whatever the entrance did.
        player.showOnly(*engine().getMenu()->getActor(Cast::Imani));
        return player.screenshot(afterALine ? "imani-prepared" : "imani-unprepared");
    }
};

TEST_F(StagePreparationTest, TheStepsAheadIncludeEveryWayOfAChoiceAndStopAtTheBound) {
    openScript(kTwoWays);
    readUntil("Ask");

    const auto idsWithin = [](int steps) {
        std::set<int> ids;
        // The set drops order and repeats, so a step that several ways reach counts once.
        for (const StoryInstructionProfile* profile : engine().upcomingProfiles(steps)) ids.insert(profile->id);
        return ids;
    };
    // Counted from step 1, the choice is one step away. Two steps away are its four targets, 10,
    // 20, 25 and 40, and also 3, which merely follows it in the list. The third step adds 11, 21,
    // 26 and 41; what follows 3 is 10, which is already there. Step 30 would be the fourth.
    EXPECT_EQ(idsWithin(1), (std::set{2}));
    EXPECT_EQ(idsWithin(2), (std::set{2, 3, 10, 20, 25, 40}));
    EXPECT_EQ(idsWithin(3), (std::set{2, 3, 10, 11, 20, 21, 25, 26, 40, 41}));
}

/// Whether GL keeps pictures compressed.
class StagePreparationBound : public StagePreparationTest, public testing::WithParamInterface<bool> {
protected:
    // Set in the constructor, so that the choice already holds when the body of the test opens its
    // script and loading begins.
    StagePreparationBound() { GlCapabilities::setKeepsBlockTextures(GetParam()); }
    ~StagePreparationBound() override { GlCapabilities::setKeepsBlockTextures(keptBefore); }

    static bool whatGlKeeps() {
        // Learning comes before reading, so that the value kept for later is GL's own answer.
        GlCapabilities::learn();
        return GlCapabilities::keepsBlockTextures();
    }

    // A member's initializer runs after the base fixtures are built and before the constructor's
    // body. It therefore reads the setting before the body overrides it, and the destructor can
    // put it back for later tests. Assigning it in the body after the override would keep the
    // wrong value.
    const bool keptBefore = whatGlKeeps();
};

INSTANTIATE_TEST_SUITE_P(Compressed, StagePreparationBound, testing::Bool());

TEST_P(StagePreparationBound, TheNearestAreLoadedFirstWithinTheBoundAndWearTheSamePictures) {
    const bool compressed = GetParam();
    openScript(kTwoWays);
    readUntil("Ask");
    player.step(kFramesToPrepare);
    EXPECT_TRUE(VeskSkeletonAnimation::isSkeletonFileRead(kHostsSkeleton));
    EXPECT_TRUE(isLoaded(Cast::Imani));
    // Imani, the host and Mateo fill the bound, and the place waits; kept compressed, all of them fit.
    EXPECT_EQ(isLoaded(Cast::Mateo), compressed);
    EXPECT_EQ(isAnyPictureOfThePlaceLoaded(), compressed);

    choose("Imani");
    readUntil("Imani here");
    // Loaded as dressing loads them: straight alpha where a slot wants it.
    for (const auto& [file, slot] : filesOf(Cast::Imani)) {
        // Fetched again for each file and asserted, because the loop below follows the pointer;
        // the file's name in the message tells which item was absent.
        const SkeletonAtlas* atlas = AtlasCache::fetchAtlas(file);
        ASSERT_TRUE(atlas) << file;
        for (const SkeletonAtlasRegion& region : atlas->getRegions()) {
            EXPECT_EQ(region.texture->hasPremultipliedAlpha(), Model::shouldPremultiplyImageForItemType(slot)) << file;
            // What the player wears too was drawn at once, and stays exact.
            const bool large = region.texture->getPixelsWide() * region.texture->getPixelsHigh() * 4 >=
                               int(PendingImage::kSmallestBytesAsBlocks);
            // Compared within the same slot: true when only the character brings this file and the
            // player does not wear it.
            const bool onlyAhead = season().getCurrentPlayerLook()->getFileName(slot) != file;
            // Pictures are plain when GL keeps no compressed ones, and small ones are plain even
            // when it does. The size is reckoned at four bytes a pixel, so 512 by 512 makes
            // 1048576 bytes. A large picture must be in blocks only if it was loaded ahead; a
            // large one that the player wears too is not checked under compression.
            if (!compressed || !large) {
                EXPECT_FALSE(region.texture->isBlocks()) << file;
            } else if (onlyAhead) {
                EXPECT_TRUE(region.texture->isBlocks()) << file;
            }
        }
    }
    const Model* actor = engine().getMenu()->getActor(Cast::Imani);
    ASSERT_TRUE(actor);
    EXPECT_TRUE(actor->isVisible());
}

TEST_F(StagePreparationTest, APreparedEntranceLooksLikeOneThatWasNot) {
    // The unprepared entrance is drawn first, so that nothing loaded by the prepared run can
    // already be in a cache for it. Both end at the same line with only Imani shown, which makes
    // the two screens comparable.
    const EngineImage unprepared = imaniEntering(false);
    close();
    const EngineImage prepared = imaniEntering(true);
    EXPECT_TRUE(differOnlyByCompression(prepared, unprepared));
}

TEST_F(StagePreparationTest, APlaceAheadHasItsFirstPicturesLoadedBeforeItIsShown) {
    openScript(R"([{"type": "narration", "text": "Before"}, {"type": "scene", "location": 700},
                   {"type": "narration", "text": "After"}])");
    readUntil("Before");
    // Not shown yet, and so not loaded for the stage.
    ASSERT_NE(chapter().placeId, kPlace);
    // The reader stays on the line before the scene throughout, so whatever is loaded now was
    // loaded ahead.
    player.step(kFramesToPrepare);
    const std::vector<std::string> pictures = GameLayer::picturesOf(kPlace, {});
    ASSERT_FALSE(pictures.empty());
    // Being in the cache and being uploaded are separate stages: the lookup proves the first, and
    // isUploaded the second.
    EngineTexture* first = EngineTextureCache::get().getTextureForKey(pictures.front());
    ASSERT_TRUE(first) << pictures.front();
    // The next quiet frame makes its storage, so that the place's first frame does not.
    makeStorageInQuietFrames([&] { return first->isUploaded(); });
    EXPECT_TRUE(first->isUploaded()) << pictures.front();
    readUntil("After");
    EXPECT_EQ(chapter().placeId, kPlace);
}

TEST_F(StagePreparationTest, TheSoundsOfTheStepsAheadAreMadeReadyBeforeTheyPlay) {
    openScript(R"([{"type": "narration", "text": "Before"},
                   {"type": "scene", "location": 700, "overlay": 1},
                   {"type": "start_effect", "effectName": "Flashback"},
                   {"type": "show_overlay", "overlayType": 1},
                   {"type": "play_sound", "sound": "2949_workshop_time_overlay.m4a"},
                   {"type": "narration", "text": "After"}])");
    // The script names only the last of these. The others have to be found from the overlay
    // numbers and the effect's name, so this list depends on how the game maps them to files.
    const std::vector<std::string> sounds{"2950_universal_overlay.m4a", "2911_flashback_sfx.m4a", "2951_rule_break.m4a",
                                          "2949_workshop_time_overlay.m4a"};
    readUntil("Before");
    // Checked on the first line with no extra frames stepped, unlike the pictures. The second
    // round, after the steps have played, shows that the sounds are still ready.
    for (const std::string& sound : sounds) EXPECT_TRUE(EngineAudio::isPrepared(sound)) << sound;
    readUntil("After");
    for (const std::string& sound : sounds) EXPECT_TRUE(EngineAudio::isPrepared(sound)) << sound;
}

TEST_F(StagePreparationTest, TheWaysNotTakenLeaveNothingBehind) {
    openScript(kTwoWays);
    readUntil("Ask");
    player.step(kFramesToPrepare);
    ASSERT_TRUE(isLoaded(Cast::Imani));
    // Both ways must be loaded at this point; otherwise finding the host gone after the choice
    // would prove nothing.
    ASSERT_TRUE(isAnyOfTheHostLoaded());

    choose("Imani");
    readUntil("Imani here");
    // From Imani's way the story runs on through 30, 31 and 50, and none of these brings in the
    // host, so nothing may hold her files any longer.
    EXPECT_FALSE(isAnyOfTheHostLoaded());
    EXPECT_TRUE(isLoaded(Cast::Imani));
    close();

    // Opened as the next chapter, so that it meets neither the progress nor the instructions left
    // from the first. Only "Go" leads to the place, and "Stay" jumps past it to 20.
    openScript(R"([{"type": "choice", "relationshipInterestId": 5001, "text": "Go?",
                    "options": [{"text": "Go", "next": 10}, {"text": "Stay", "next": 20}]},
                   {"type": "scene", "id": 10, "location": 700},
                   {"type": "narration", "text": "There", "next": 30},
                   {"type": "narration", "id": 20, "text": "Here"},
                   {"type": "narration", "id": 30, "text": "Done"}])",
               {}, Sample::kFirstChapter + 1);
    readUntilChoice();
    player.step(kFramesToPrepare);
    ASSERT_TRUE(isAnyPictureOfThePlaceLoaded());
    choose("Stay");
    readUntil("Here");
    EXPECT_FALSE(isAnyPictureOfThePlaceLoaded());
}

TEST_F(StagePreparationTest, LeavingTheChapterLeavesNothingBehind) {
    openScript(R"([{"type": "narration", "text": "Before"}, {"type": "enter", "character": 5001, "to": 1},
                   {"type": "enter", "character": 5000, "to": 2}, {"type": "scene", "location": 700},
                   {"type": "narration", "text": "After"}])");
    readUntil("Before");
    player.step(kFramesToPrepare);
    ASSERT_TRUE(isLoaded(Cast::Imani));
    ASSERT_TRUE(isAnyOfTheHostLoaded());

    reader().pauseStory();
    // A single frame is all the time given for letting go after the pause.
    player.step();
    // Asks whether any file is left instead of denying isLoaded, which would already be false once
    // one file out of many had gone.
    EXPECT_FALSE(isAnyLoaded(Cast::Imani));
    EXPECT_FALSE(isAnyOfTheHostLoaded());
}

TEST_F(StagePreparationTest, APlaceAheadThatIsLeftLeavesNothingBehind) {
    openScript(R"([{"type": "narration", "text": "Before"}, {"type": "scene", "location": 700},
                   {"type": "narration", "text": "After"}])");
    readUntil("Before");
    player.step(kFramesToPrepare);
    ASSERT_TRUE(isAnyPictureOfThePlaceLoaded());

    // The pause comes while the scene is still ahead, so the place was never shown and only the
    // loading ahead can have held its pictures.
    reader().pauseStory();
    player.step();
    EXPECT_FALSE(isAnyPictureOfThePlaceLoaded());
}

}  // namespace
