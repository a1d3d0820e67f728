/*
 * Runs a season of the sample game through SeasonState and checks its progress, money, love
 * interest, endings, looks and recap. The fixture begins the season, and openChapter adds a
 * conversation state for the tests on money, checkpoints and choices, which are kept per chapter.
 * Some effects show only as notifications, so a NotificationLog is set up before the step it
 * watches. Tests that need other content replace sample records or write a script file before the
 * season reads them.
 */
#include "model/cast/PlayerCastState.h"
#include "model/looks/LookSlots.h"
#include "model/looks/PlayerLook.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/script/DialogueProfiles.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonStatsController.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineDictionary.h"
#include "platform/files/PropertyList.h"
#include "support/GameStateTest.h"
#include "support/Json.h"
#include "support/NotificationLog.h"

using namespace testing;

namespace {

class Season : public GameStateTest {
protected:
    static constexpr int kChapter = Sample::kFirstChapter;

    // Looks the state up again after adding it, so that a test changes the very object the season
    // works with.
    ConversationState* openChapter() {
        season.addConversationState(ConversationState::create(kChapter));
        return season.getConversationState(kChapter);
    }

    // Initialized after the base class, whose game must already exist. The season belongs to the
    // game, so a test that relaunches has to ask the game for it again.
    SeasonState& season = *game.beginSeason();
};

TEST_F(Season, ChaptersAdvanceThroughEpisodesUpToTheUnreleasedOnes) {
    for (int read = 0; read < 6; ++read) {
        EXPECT_EQ(season.getConversationId(), kChapter + read);
        // Three chapters make an episode: after four chapters read, 4 / 3 gives index 1.
        EXPECT_EQ(season.episodeIndex, read / 3);
        EXPECT_TRUE(season.isNextConversationAvailable());
        EXPECT_FALSE(season.didFinishMainStoryOnCurrentPlaythrough());
        game.finishChapter();
    }
    EXPECT_FALSE(season.isNextConversationAvailable() || season.isFinished());
    EXPECT_TRUE(season.didFinishMainStoryOnCurrentPlaythrough() && season.hasStoryComingSoonConversations());
    // Six of nine chapters are read. Their indices run from 0 to 8, so index 9 below is past the
    // end and falls back to the first chapter.
    EXPECT_NEAR(season.getPercentageRead(), 66.67, 0.01);
    EXPECT_EQ(season.getConversationForIndex(9), kChapter);

    replaceKind("conversations", R"([{"profileId": 7002}, {"profileId": 7004}])");
    EXPECT_EQ(season.getConversationForIndex(1), kChapter + 1);
    // Chapter 7004 has a record, but 7003 before it does not, so the search cannot get there and
    // returns the first chapter.
    EXPECT_EQ(season.getConversationForIndex(3), kChapter) << "a record on the way is missing";
}

TEST_F(Season, AVisitToAPartlyTranslatedLanguageLosesNoProgress) {
    season.setSeasonToConversationIndex(5);
    // With only three chapters localized, the five already read are reported as 3, which makes 100
    // percent.
    season.getProfile()->updateLocalizedChapters({{"numberOfLocalizedChapters", 3}});
    season.getProfile()->chapterNumber = 3;
    EXPECT_EQ(season.conversationsRead(), 3);
    EXPECT_EQ(season.getPercentageRead(), 100);
    EXPECT_TRUE(game.localization.checkForChapterNotLocalizationPopup(Sample::kSeason));
    // Saved while the reported count is 3: the save has to carry the real position of 5, or the
    // progress would be lost on returning to English.
    game.saves->save(SaveReason::kChangeLanguage);

    game.loadIn("en");
    ASSERT_TRUE(game.relaunch());
    EXPECT_EQ(game.season()->conversationsRead(), 5);
    EXPECT_EQ(game.season()->getConversationId(), kChapter + 5);
}

TEST_F(Season, ALossBeyondThePotCountsWhatWasThereAndAnnouncesWhatWasAsked) {
    const ConversationState* chapter = openChapter();
    const NotificationLog losses{GameEvent::kPrizeMoneyLost};
    const NotificationLog emptyings{GameEvent::kPrizeMoneyEmptied};
    season.prizeMoney = 20;
    // The pot goes from 20 to 30, then to 0, and stays there. The first loss takes the 30 that are
    // left and the second takes nothing, so moneyLost is 30, yet both announce the 50 asked for.
    // The emptying is announced once.
    for (const int delta : {10, -50, -50}) season.updatePrizeMoney(delta);

    EXPECT_THAT(std::tuple(season.prizeMoney, chapter->moneyGained, chapter->moneyLost), FieldsAre(0, 10, 30));
    EXPECT_THAT(losses.names(), SizeIs(2));
    EXPECT_EQ(losses.lastObject<EngineDictionary>()->intForKey("eventAmount"), 50);
    EXPECT_THAT(emptyings.names(), SizeIs(1));
}

TEST_F(Season, OnlyALaterLoveInterestIsAnEventAndTheCountdownStopsWhenItRunsOut) {
    const NotificationLog log{GameEvent::kLoveInterestChanged};
    season.changeLoveInterest(Cast::Imani);
    // The first love interest of a season is set without an event. Choosing the same one again
    // then reports "stay", and another one "leave".
    EXPECT_THAT(log.names(), IsEmpty());
    for (const auto& [id, word] : {std::pair(Cast::Imani, "stay"), std::pair(Cast::Mateo, "leave")}) {
        season.changeLoveInterest(id);
        EXPECT_EQ(log.lastObject<EngineDictionary>()->stringForKey("loveInterestChanged"), word);
    }

    season.timeUntilSexBan = 10;
    season.reduceSexBanCounter(4);
    EXPECT_EQ(season.timeUntilSexBan, 6);
    season.reduceSexBanCounter(6);
    // At 6 - 6 the countdown is cleared, not left at 0, so an empty optional means that none is
    // running.
    EXPECT_EQ(season.timeUntilSexBan, std::nullopt);
}

TEST_F(Season, EachDistinctEndingIsRecordedOnce) {
    // Reaches an ending with the given partner and note, then returns its index, partner and
    // reward, or -1 and zeros if no ending is current.
    const auto end = [&](int partner, const char* how) {
        season.loveInterestId = partner;
        season.notes[SeasonState::kSeasonEndingNote] = how;
        season.updateSeasonEndData();
        const SeasonEndData* ending = season.getSeasonEnding(season.currentSeasonEndIndex);
        return ending ? std::tuple(season.currentSeasonEndIndex, ending->loveInterestId, ending->moneyReward)
                      : std::tuple(-1, 0, 0);
    };
    EXPECT_THAT(end(SeasonState::kNoLoveInterest, "win"), FieldsAre(-1, 0, 0));
    EXPECT_FALSE(season.showRecap);
    // "draw" records no ending even with a partner, but unlike the case without a partner it does
    // turn the recap on.
    EXPECT_THAT(end(Cast::Imani, "draw"), FieldsAre(-1, 0, 0));
    EXPECT_TRUE(season.showRecap);
    EXPECT_THAT(end(Cast::Imani, "win"), FieldsAre(0, Cast::Imani, 50000));
    EXPECT_THAT(end(Cast::Mateo, "lose"), FieldsAre(1, Cast::Mateo, 0));
    EXPECT_THAT(end(Cast::Imani, "single"), FieldsAre(2, 0, 0));
    // A "single" ending is stored with partner 0, so it is the same ending whoever the partner
    // was, and both calls give index 2.
    EXPECT_THAT(end(Cast::Mateo, "single"), FieldsAre(2, 0, 0));
    season.prizeMoney = 5;
    // Reaching a known ending again returns to its index 0 and takes the new reward of 5 instead
    // of adding a fourth ending.
    EXPECT_THAT(end(Cast::Imani, "win"), FieldsAre(0, Cast::Imani, 5));
    EXPECT_EQ(season.getMaxSeasonEndingsCount(), 3);
}

TEST_F(Season, ClothesStayWithTheirDomainWhileThePlayersHairGoesEverywhere) {
    const auto wear = [&](int dress, int hair, CharacterDataDomain domain) {
        PlayerLook look;
        look.setItemId(dress, LookSlot::kDress);
        look.setItemId(hair, LookSlot::kHair);
        look.characterHairstyleId = hair;
        season.setLookForCast(kPlayerId, &look, domain);
    };
    const auto worn = [&] {
        const PlayerLook* look = season.getCurrentPlayerLook();
        return std::pair(look->getItemId(LookSlot::kDress), look->getItemId(LookSlot::kHair));
    };
    wear(900, 9, CharacterDataDomain::Date);
    wear(100, 1, CharacterDataDomain::Season);
    // The season look shows although a date look was put on before it.
    EXPECT_THAT(worn(), Pair(100, 1));
    wear(200, 0, CharacterDataDomain::Chapter);
    wear(300, 3, CharacterDataDomain::Date);
    EXPECT_THAT(worn(), Pair(300, 3));
    season.resetCharactersDateLook();
    // Without the date look the dress falls back to the chapter's 200, but the hair stays 3, since
    // hair put on for a date is carried into the wider domains.
    EXPECT_THAT(worn(), Pair(200, 3));
    season.advanceToNext(kChapter);
    // The look passed in comes from the season itself, so the setter must cope with a source it
    // may be about to overwrite. Moving to the next chapter has already dropped the chapter's
    // dress, which leaves 100.
    season.setLookForCast(kPlayerId, season.getCurrentPlayerLook(), CharacterDataDomain::Season);
    EXPECT_THAT(worn(), Pair(100, 3));
}

TEST_F(Season, CollectedItemsAreNewOnceAndTheKnownOnesAreDownloaded) {
    // Only outfit 10 has a record, so 11 stands for a collected item that the content does not
    // know.
    replaceKind("characterOutfits", R"([{"profileId": 10, "look": {"itemIds": {"dress": 500}}}])");
    game.parameters.load({{"downloadPlistVerification", true}});
    struct Server : ModelServer {
        // Keeps the ids of the latest report, for the check at the end.
        void downloadVerificationRequiredErrors(const std::set<int>& ids) override { missing = ids; }
        std::set<int> missing;
    } verifier;
    ModelServer::install(&verifier);

    const CharacterGender gender = CharacterGender::Female;
    season.updateCollectedLook(10, gender, ChangeLookType::Outfit);
    // Clearing the list makes 10 an old item: collecting it again neither marks it as new nor
    // lists it twice.
    season.newItems.clear();
    for (const int id : {11, 10}) season.updateCollectedLook(id, gender, ChangeLookType::Outfit);
    EXPECT_THAT(season.collectedLooks[gender][ChangeLookType::Outfit], ElementsAre(10, 11));
    EXPECT_THAT(season.newItems, ElementsAre(11));

    season.updateCollectedLook(12, gender, ChangeLookType::TattooNeck);
    std::set<int> items;
    season.insertCollectedAndCastItems(items);
    // Outfit 10 brings itself and the dress 500 of its look. The unknown 11 is reported to the
    // server instead of being downloaded, and the neck tattoo 12 appears in neither set.
    EXPECT_THAT(items, AllOf(IsSupersetOf({10, 500}), Not(Contains(AnyOf(11, 12)))));
    EXPECT_THAT(items, Contains(season.getLookForCast(Cast::Imani)->getItemId(LookSlot::kHair)));
    EXPECT_THAT(verifier.missing, ElementsAre(11));
}

TEST_F(Season, TheFirstCheckpointStaysAndSharesNothingWithItsChapter) {
    ConversationState* chapter = openChapter();
    chapter->dialogOptionPicked("toast", 2);
    chapter->greenWatchCharacters.emplace();
    chapter->playerPosition = {3, 4};
    season.addConversationCheckpoint(kChapter);
    chapter->dialogOptionPicked("toast", 0);
    // The second call must leave the existing checkpoint alone. The pick of 2 below proves both
    // this and that changing the chapter does not reach the copy.
    season.addConversationCheckpoint(kChapter);

    const ConversationState* checkpoint = season.getConversationFromCheckpoint(kChapter);
    EXPECT_EQ(checkpoint->getPickedDialogOptionForChoice("toast"), 2);
    // A watch that has started with no characters yet differs from one that never started, and the
    // copy must keep that difference.
    EXPECT_THAT(checkpoint->greenWatchCharacters, Optional(IsEmpty()));
    EXPECT_EQ(checkpoint->redWatchCharacter, std::nullopt);
    // The player's position is not carried into the checkpoint, which has the default one.
    EXPECT_EQ(checkpoint->playerPosition, EngineVec2());
}

TEST_F(Season, TheRecapListsTheMeaningfulChoicesThatWereMade) {
    content.write("instructions7001.plist", PropertyList::serialize(jsonValue(R"([
        {"type": "choice", "choiceId": "small"}, {"type": "unknown"},
        {"type": "choice", "choiceId": "big", "meaningfulChoiceNPC": "5001", "options": [
            {"endScreenText": "a", "pickRate": 20}, {"pickRate": 40}, {"pickRate": 40}]},
        {"type": "choice", "choiceId": "unreached", "meaningfulChoiceNPC": "5002"}])")));
    // The folder must be on the search path before getInstructions looks for the script.
    EngineFileUtils::get().addSearchPath(content.path(), true);
    const StoryInstructionProfiles& script = openChapter()->getProfile()->getInstructions();
    // The unknown instruction still counts, so "big" stays at index 2.
    ASSERT_THAT(script, SizeIs(4));

    SeasonStatsController& stats = *SeasonStatsController::get();
    // Option 2 is picked for "small" and "big". "small" names no character, so its pick is not
    // recorded, and "unreached" is never picked, which leaves one choice in the recap.
    for (const int index : {0, 2}) {
        stats.onDialogOptionPicked(Sample::kSeason, kChapter, script[index]->as<StoryInstructionProfileChoice>(), 2);
    }
    EXPECT_EQ(stats.getPickedOptionIndex(Sample::kSeason, kChapter, "small"), -1);
    const auto recap = stats.getMeaningfulChoicesForConversation(Sample::kSeason, kChapter);
    ASSERT_THAT(*recap, ElementsAre(FieldsAre(2, Cast::Imani, ElementsAre(Pair("a", 20), _, _))));
    // The pick rates are 20, 40 and 40, and a tie goes to the earlier option.
    EXPECT_EQ(stats.getPopularOptionIndex(recap->front()), 1);
}

TEST_F(Season, PersonalityStaysBetweenNothingAndTheMaximum) {
    // The steps build on each other: adding 500 points reads as 100 percent, and taking 500 away
    // again reads as 0.
    for (const auto& [points, percent] : {std::pair(500, 100), std::pair(-500, 0)}) {
        SeasonStatsController::get()->addPersonalityPoints(Sample::kSeason, PersonalityType::Sweet, points);
        EXPECT_EQ(season.getPlayerCastState()->getPersonalityPercenageForType(PersonalityType::Sweet), percent);
    }
    // A type that falls to zero keeps its entry with 0 points.
    EXPECT_THAT(season.getPlayerCastState()->personalityPoints, ElementsAre(Pair(PersonalityType::Sweet, 0)));
}

}  // namespace
