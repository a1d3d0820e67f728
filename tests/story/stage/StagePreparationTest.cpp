#include <algorithm>
#include <set>

#include "model/looks/PlayerLook.h"
#include "model/records/CharacterProfile.h"
#include "model/season/SeasonState.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/skeleton/data/SkeletonAtlas.h"
#include "reading/screen/ConversationMenu.h"
#include "story/characters/Model.h"
#include "story/stage/GameLayer.h"
#include "support/ReadingTest.h"
#include "ui/skeleton/AtlasCache.h"

namespace {

/// A question whose two answers bring in two different characters.
constexpr char kTwoWays[] = R"([{"type": "narration", "id": 1, "text": "Ask"},
    {"type": "choice", "id": 2, "relationshipInterestId": 5001, "text": "Who?",
     "options": [{"text": "Imani", "next": 10}, {"text": "Mateo", "next": 20}]},
    {"type": "narration", "id": 3, "text": "Never"},
    {"type": "enter", "id": 10, "character": 5001, "to": 1},
    {"type": "dialogue_line", "id": 11, "character": 5001, "text": "Imani here", "next": 30},
    {"type": "enter", "id": 20, "character": 5002, "to": 2},
    {"type": "dialogue_line", "id": 21, "character": 5002, "text": "Mateo here"},
    {"type": "narration", "id": 30, "text": "Then"},
    {"type": "narration", "id": 31, "text": "End"}])";

/// Frames enough for every picture of two looks to be loaded, one a frame.
constexpr int kFramesToPrepare = 40;

class StagePreparationTest : public ReadingTest {
protected:
    /// The look's files, each with its slot.
    static std::vector<std::pair<std::string, std::string>> filesOf(int characterId) {
        const PlayerLook* look = season().getLookForCast(characterId);
        if (!look) look = GameProfile::find<CharacterProfile>(characterId)->getLook();
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& [slot, id] : look->itemIds) {
            if (id > 0 && !look->getFileName(slot).empty()) files.emplace_back(look->getFileName(slot), slot);
        }
        return files;
    }

    static bool isLoaded(int characterId) {
        const auto files = filesOf(characterId);
        return !files.empty() && std::ranges::all_of(files, [](const auto& file) {
            return AtlasCache::fetchAtlas(file.first) != nullptr;
        });
    }

    /// Of what the player does not wear too.
    static bool isAnyLoaded(int characterId) {
        const PlayerLook* player = season().getCurrentPlayerLook();
        return std::ranges::any_of(filesOf(characterId), [player](const auto& file) {
            const auto& [name, slot] = file;
            return player->getFileName(slot) != name && AtlasCache::fetchAtlas(name) != nullptr;
        });
    }
};

TEST_F(StagePreparationTest, TheStepsAheadIncludeBothWaysOfAChoiceAndStopAtTheBound) {
    openScript(kTwoWays);
    readUntil("Ask");

    const auto idsWithin = [](int steps) {
        std::set<int> ids;
        for (const StoryInstructionProfile* profile : engine().upcomingProfiles(steps)) ids.insert(profile->id);
        return ids;
    };
    EXPECT_EQ(idsWithin(1), (std::set{2}));
    EXPECT_EQ(idsWithin(2), (std::set{2, 3, 10, 20}));
    EXPECT_EQ(idsWithin(3), (std::set{2, 3, 10, 11, 20, 21}));
}

TEST_F(StagePreparationTest, CharactersAheadAreLoadedBeforeTheyEnterAndWearTheSamePictures) {
    openScript(kTwoWays);
    readUntil("Ask");
    player.step(kFramesToPrepare);
    EXPECT_TRUE(isLoaded(Cast::Imani));
    EXPECT_TRUE(isLoaded(Cast::Mateo));

    choose("Imani");
    readUntil("Imani here");
    // Loaded as dressing loads them: straight alpha where a slot wants it.
    for (const auto& [file, slot] : filesOf(Cast::Imani)) {
        const SkeletonAtlas* atlas = AtlasCache::fetchAtlas(file);
        ASSERT_TRUE(atlas) << file;
        for (const SkeletonAtlasRegion& region : atlas->getRegions()) {
            EXPECT_EQ(region.texture->hasPremultipliedAlpha(), Model::shouldPremultiplyImageForItemType(slot)) << file;
        }
    }
    const Model* actor = engine().getMenu()->getActor(Cast::Imani);
    ASSERT_TRUE(actor);
    EXPECT_TRUE(actor->isVisible());
}

TEST_F(StagePreparationTest, APlaceAheadHasItsPicturesLoadedBeforeItIsShown) {
    constexpr int kPlace = 700;
    openScript(R"([{"type": "narration", "text": "Before"}, {"type": "scene", "location": 700},
                   {"type": "narration", "text": "After"}])");
    readUntil("Before");
    // Not shown yet, and so not loaded for the stage.
    ASSERT_NE(chapter().placeId, kPlace);
    player.step(kFramesToPrepare);
    const std::vector<std::string> pictures = GameLayer::picturesOf(kPlace, {});
    ASSERT_FALSE(pictures.empty());
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(EngineTextureCache::get().getTextureForKey(picture)) << picture;
    }
    readUntil("After");
}

TEST_F(StagePreparationTest, TheWayNotTakenIsLetGo) {
    openScript(kTwoWays);
    readUntil("Ask");
    player.step(kFramesToPrepare);
    ASSERT_TRUE(isLoaded(Cast::Imani));

    choose("Mateo");
    readUntil("Mateo here");
    EXPECT_FALSE(isAnyLoaded(Cast::Imani));
    EXPECT_TRUE(isLoaded(Cast::Mateo));
}

TEST_F(StagePreparationTest, LeavingTheChapterLetsGo) {
    openScript(kTwoWays);
    readUntil("Ask");
    player.step(kFramesToPrepare);
    ASSERT_TRUE(isLoaded(Cast::Mateo));

    reader().pauseStory();
    player.step();
    EXPECT_FALSE(isAnyLoaded(Cast::Imani));
    EXPECT_FALSE(isAnyLoaded(Cast::Mateo));
}

}  // namespace
