/*
 * Follows the ids that link the sample records, so that a reference to a record that does not
 * exist fails with the id in the message. SampleData fills the profiles when the fixture is built,
 * and the cases then read them through GameProfile's static lookups.
 */
#include <gmock/gmock.h>

#include "model/records/CharacterProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/records/PersonalityProfiles.h"
#include "model/records/PlaceProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/records/TutorialProfile.h"
#include "platform/base/EngineDictionary.h"
#include "support/FileTest.h"
#include "support/SampleData.h"

namespace {

class SampleDesignData : public FileTest {
protected:
    SampleData sample;
};

TEST_F(SampleDesignData, HasEveryKindAndEveryTutorial) {
    // The hash dictionary serves as the list of kinds, since it has an entry even for a kind whose
    // file was not read.
    for (const auto& kind : *sample.profiles.getFileHashes())
        EXPECT_TRUE(sample.profiles.wasKindRead(kind.key)) << kind.key;
    // Walks the enum's values as numbers, so each value between the two ends needs a tutorial
    // record with at least one stage.
    for (int id = int(TutorialType::WatchTurnsGreen); id <= int(TutorialType::AchievementRewards); ++id) {
        const auto* tutorial = GameProfile::find<TutorialProfile>(id);
        EXPECT_TRUE(tutorial && !tutorial->stages.empty()) << id;
    }
    EXPECT_EQ(GameProfile::all<AstrologySignProfile>().size(), 12U);
}

TEST_F(SampleDesignData, EveryIdThatTheSeasonNamesHasARecord) {
    const auto* season = GameProfile::find<SeasonProfile>(Sample::kSeason);
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->releasedChapterCount, season->epilogueAfterChapterNumber);

    for (const int id : season->episodes) EXPECT_NE(GameProfile::find<EpisodeProfile>(id), nullptr) << id;
    for (const int id : season->conversations) {
        const auto* chapter = GameProfile::find<ConversationProfile>(id);
        // The chapter is tested first, so a missing one fails the check instead of being
        // dereferenced for its placeId.
        EXPECT_TRUE(chapter && GameProfile::find<PlaceProfile>(chapter->placeId)) << id;
    }
    for (const int id : season->cast) {
        // Adds the character's id to the failures below, which do not print it themselves.
        SCOPED_TRACE(id);
        const auto* character = GameProfile::find<CharacterProfile>(id);
        // Ends the case on a missing record, because the following lines dereference it.
        ASSERT_NE(character, nullptr);
        EXPECT_TRUE(GameProfile::find<AstrologySignProfile>(character->astrologySign));
        for (const int interest : character->interests) EXPECT_TRUE(GameProfile::find<InterestProfile>(interest));
        for (const int ending : character->seasonEndings) EXPECT_TRUE(GameProfile::find<SeasonEndingProfile>(ending));
        for (const int bonus : character->getAllBonusConversations())
            EXPECT_TRUE(GameProfile::find<ConversationProfile>(bonus));
    }
}

}  // namespace
