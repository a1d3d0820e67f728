/*
 * Plays a sample season from a new player's first chapter to the epilogue by touches, then
 * restarts a late chapter to reach a second ending. Between chapters the long test calls visit
 * methods, each a round trip that starts on the home screen, checks every stop by its top screen
 * and texts, and comes back home, so that the next chapter can be resumed from there. The visits
 * lean on the progress made so far, so their order matters. The shorter tests open the season
 * part-way with prepared state, to reach the branches and endings that the long one leaves out.
 */
#include <map>

#include "core/device/JavaClasses.h"
#include "menus/cast/CastPreviewCell.h"
#include "menus/cast/CastPreviewMenu.h"
#include "model/achievements/Achievement.h"
#include "model/cast/PlayerCastState.h"
#include "model/looks/PlayerLook.h"
#include "model/state/GameSettingsState.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/text/EngineLabel.h"
#include "platform/video/EngineVideoPlayer.h"
#include "support/SeasonTest.h"

using testing::ElementsAre;

namespace {

// Where each swipe through the cast starts. With a dx of -200 the finger goes from x 375 to 175,
// at the same height.
constexpr EngineVec2 kOnCastCard{375, 800};

class WholeSeason : public SeasonTest {
protected:
    // The menus, as a player finds them between chapters. Each visit ends on the bare home screen.

    /// A screen explains itself the first time it opens.
    void openAndSettle(std::string_view name) {
        // The tap has to settle first, since a tutorial can only be passed once its screen is up.
        // Ways back use tapAndSettle() alone.
        tapAndSettle(name);
        passInterruptions();
    }

    // The name of the visit goes into the trace of any failure, as the same checks run after many
    // visits. The touch block is checked apart from the texts, because a block left behind would
    // leave the home screen looking right but deaf to taps. The index counts from 0, so an index
    // of 3 asks for "Chapter 4".
    void expectHomeAnswering(std::string_view after) {
        SCOPED_TRACE(after);
        passInterruptions();
        EXPECT_EQ(topScreen(), MenuType::Plain);
        EXPECT_FALSE(TouchBlock::isScreenBlocked());
        EXPECT_TRUE(player.sees("SEASON 1 CAST"));
        EXPECT_TRUE(player.sees("Chapter " + std::to_string(season().conversationIndex + 1)));
    }

    std::string playerName() { return season().getPlayerCastState()->playerName; }
    // The result is dereferenced at once, so the browser must already be up when this is called.
    CastPreviewMenu& castBrowser() { return *player.waitFor<CastPreviewMenu>(0); }
    // Reads from the cell in the centre, so the answer follows the last swipe. The label must
    // exist on that page: the player's own page is asked for "playerName", the others for
    // "castName".
    std::string onCastPage(std::string_view name) {
        return castBrowser().getCentreCell()->layoutNode<EngineLabel>(name)->getString();
    }
    // A negative dx brings the next page, a positive one the page before. The wait lets the page
    // come to rest before a caller reads the index or a label.
    void swipeCast(float dx) {
        player.drag(kOnCastCard, kOnCastCard + EngineVec2{dx, 0}, 0.15f);
        player.wait(0.3f);
    }

    // The shelf counts the player's own page, which is page 0. With a shelf of 5, four swipes lead
    // through pages 1 to 4, and four lead back.
    void visitTheCastAndTheCloset() {
        const std::size_t shelf = home().getCastIds().size();
        player.tapText(playerName());
        settle();
        passInterruptions();
        // The label holds the name with a space after it.
        EXPECT_EQ(onCastPage("playerName"), playerName() + ' ');
        player.screenshot("season_cast_player");
        for (std::size_t page = 1; page < shelf; ++page) {
            swipeCast(-200);
            EXPECT_EQ(castBrowser().getCurrentIndex(), page);
            EXPECT_FALSE(onCastPage("castName").empty());
            player.screenshot("season_cast_" + std::to_string(page));
        }
        for (std::size_t page = 1; page < shelf; ++page) swipeCast(200);
        // The closet is opened from the player's own page, so the visit ends here if the swipes
        // did not lead back to it. The assertion returns from this method only.
        ASSERT_EQ(castBrowser().getCurrentIndex(), 0);

        // A copy, so that it still holds the old items once the closet has been saved. The
        // comparison below fails if the arrow changed nothing or the save did not reach the
        // season.
        const std::set<int> before = season().getCurrentPlayerLook()->getAllItems();
        openAndSettle("editButton");
        EXPECT_EQ(topScreen(), MenuType::ClosetMenu);
        tapAndSettle("rightArrow");
        player.screenshot("season_closet");
        saveCloset();
        settle();
        EXPECT_EQ(topScreen(), MenuType::CastPreviewMenu);
        EXPECT_NE(season().getCurrentPlayerLook()->getAllItems(), before);
        player.screenshot("season_cast_new_look");
        tapAndSettle("exitButton");
        expectHomeAnswering("the cast browser");
    }

    void visitTheSeasons() {
        openAndSettle("tab_1");
        EXPECT_EQ(topScreen(), MenuType::SeasonPreviewMenu);
        EXPECT_TRUE(player.sees("Season 1") && player.sees("Terms and Conditions") && player.sees("Mixed Signals"));
        player.screenshot("season_seasons");
        // An episode's title tells whether the season is open. The second tap unfolds it again, so
        // the visit leaves the list as it found it.
        tapAndSettle("seasonLabel");
        EXPECT_FALSE(player.sees("Mixed Signals")) << "the season folds its episodes away";
        tapAndSettle("seasonLabel");
        EXPECT_TRUE(player.sees("Mixed Signals"));
        tapAndSettle("tab_0");
        expectHomeAnswering("the seasons");
    }

    /// The first reward on offer is the photo for the new look, which flies to the header.
    void visitTheChallenges() {
        openAndSettle("tab_2");
        EXPECT_EQ(topScreen(), MenuType::AchievementsMenu);
        player.screenshot("season_challenges");
        player.tap("collectButton");
        // Holds the node for as long as it is watched, since it is still asked for its visibility
        // at the end of its flight.
        const AutoManagedPtr<EngineNode> reward(player.find("rewardHolder"));
        ASSERT_TRUE(reward);
        player.wait(1);
        player.screenshot("season_reward_collected");
        player.waitUntil([&] { return !reward->isVisible(); });
        // Then the card turns over to show what was finished.
        player.waitForText("Dressed for Dusk");
        settle();
        passInterruptions();
        EXPECT_EQ(topScreen(), MenuType::AchievementsMenu);

        openAndSettle("rewardsButton");
        EXPECT_EQ(topScreen(), MenuType::AchievementRewardsMenu);
        // The number earned is counted from the season's state, so only the total of 6 is fixed
        // here.
        EXPECT_TRUE(player.sees(std::to_string(rewardsEarned()) + " / 6"));
        player.screenshot("season_rewards");
        player.pressBackKey();
        settle();
        EXPECT_EQ(topScreen(), MenuType::AchievementsMenu);
        tapAndSettle("tab_0");
        expectHomeAnswering("the challenges");
    }

    static int rewardsEarned() {
        return static_cast<int>(
            std::ranges::count_if(season().achievements, [](const auto& each) { return each.second->isFinished(); }));
    }

    // The gallery is reached through the cast browser, so the way home leads back through that
    // screen too.
    void visitTheGallery() {
        player.tapText(playerName());
        settle();
        openAndSettle("galleryButton");
        EXPECT_EQ(topScreen(), MenuType::GalleryMenu);
        player.screenshot("season_gallery");
        // front() needs at least one photo in the gallery. The long test has collected one by now,
        // in the challenges after chapter 2.
        player.tap(player.find("galleryNode")->getChildren().front());
        settle();
        EXPECT_EQ(topScreen(), MenuType::OpenPhotoMenu);
        EXPECT_NE(photoInView(), 0);
        player.screenshot("season_photo");
        player.pressBackKey();
        settle();
        EXPECT_EQ(topScreen(), MenuType::GalleryMenu);
        tapAndSettle("backButton");
        EXPECT_EQ(topScreen(), MenuType::CastPreviewMenu);
        player.pressBackKey();
        settle();
        expectHomeAnswering("the gallery");
    }

    // The drag starts at the knob's present centre, so the distance is counted from where the knob
    // stands, not from the end of its track.
    void dragKnob(std::string_view name, float distance) {
        const EngineVec2 knob = TestPlayer::centreOf(*player.find(name));
        player.drag(knob, knob + EngineVec2{distance, 0});
    }

    /// The game reloads in the language, and shows the home screen again.
    void switchLanguage(std::string_view name, std::string_view chapter) {
        // The chapter is a text of the home screen in the new language, and seeing it tells that
        // the reload is over. The settings are closed by then, so a caller who needs them opens
        // them again.
        openAndSettle("languageButton");
        player.tapText(name);
        player.tap("confirmBtn");
        player.waitForText(chapter);
        settle();
        passInterruptions();
        EXPECT_EQ(topScreen(), MenuType::Plain);
    }

    void visitTheSettings() {
        openAndSettle("tab_3");
        EXPECT_EQ(topScreen(), MenuType::SettingsMenu);
        EXPECT_TRUE(player.sees("100 %"));
        // Both knobs start at 100 %, and 440 units make the whole range: 220 to the left takes off
        // half and leaves 50, 110 takes off a quarter and leaves 75.
        dragKnob("switch_music", -220);
        dragKnob("switch_sound", -110);
        // The music's figure keeps the form that it has during a drag.
        EXPECT_TRUE(player.sees("50%") && player.sees("75 %"));
        player.screenshot("season_settings");

        openAndSettle("languageButton");
        EXPECT_EQ(topScreen(), MenuType::ChangeLanguageMenu);
        EXPECT_TRUE(player.sees("English") && player.sees("Español"));
        player.screenshot("season_language");
        player.pressBackKey();
        settle();
        EXPECT_EQ(topScreen(), MenuType::SettingsMenu);
        // The chapter's number is written out, so this visit only fits when chapter 4 is the next
        // to read.
        switchLanguage("Español", "Capítulo 4");
        player.screenshot("season_home_in_spanish");
        openAndSettle("tab_3");
        switchLanguage("English", "Chapter 4");
        openAndSettle("tab_3");

        openAndSettle("tutorials");
        EXPECT_EQ(topScreen(), MenuType::TutorialsListMenu);
        EXPECT_TRUE(player.sees("1. Your Personality"));
        player.screenshot("season_tutorials");
        player.tapText("10. The Pause");
        player.waitForText("No kissing");
        player.screenshot("season_tutorial_again");
        passTutorials();
        settle();
        EXPECT_EQ(topScreen(), MenuType::TutorialsListMenu);
        tapAndSettle("backButton");
        EXPECT_EQ(topScreen(), MenuType::SettingsMenu);

        tapAndSettle("tab_0");
        expectHomeAnswering("the settings");
        // Read at the very end, so that the volumes are also shown to outlast both reloads. The
        // state keeps fractions where the screen shows percentages.
        EXPECT_FLOAT_EQ(GameSettingsState::get()->musicVolume, 0.5f);
        EXPECT_FLOAT_EQ(GameSettingsState::get()->soundEffectsVolume, 0.75f);
    }

    /// It comes by itself once a few chapters have been read.
    void meetTheCrossPromotion() {
        // Nothing here opens the popup: it must have come up over the home screen before the call.
        ASSERT_EQ(topScreen(), MenuType::CrossPromoPopup);
        player.wait(5);
        EXPECT_TRUE(player.find<EngineVideoPlayer>()->isPlaying());
        EXPECT_TRUE(player.sees("More stories await"));
        player.screenshot("season_cross_promo");
        tapAndSettle("playNowButton");
        // ElementsAre takes exactly one call, so a second opening of the page would fail as well.
        EXPECT_THAT(java().calls(JavaFunctions::openURL),
                    ElementsAre(std::tuple("https://www.marvane.example/more-stories")));
        tapAndSettle("exitButton");
        expectHomeAnswering("the cross-promotion");

        openAndSettle("crossPromoButton");
        EXPECT_EQ(topScreen(), MenuType::CrossPromoPopup);
        player.screenshot("season_cross_promo_again");
        player.pressBackKey();
        settle();
        expectHomeAnswering("the cross-promotion's button");
    }

    void visitTheEpilogueAndTheUpcoming() {
        openAndSettle("recapButton");
        EXPECT_EQ(topScreen(), MenuType::SeasonEpilogueMenu);
        // One ending of three has been seen so far; the long test looks for "2/3" after its
        // second.
        EXPECT_TRUE(player.sees("Season 1 epilogue") && player.sees(playerName()) && player.sees("1/3"));
        player.screenshot("season_epilogue_again");
        tapAndSettle("exitButton");

        openAndSettle("reunionButton");
        EXPECT_EQ(topScreen(), MenuType::UpcomingMenu);
        EXPECT_TRUE(player.sees("Coming in season 1") && player.sees("Episode 3 will be available: June 2030"));
        player.screenshot("season_upcoming");
        tapAndSettle("exitButton");
        // expectHomeAnswering() would also look for the heading of the chapter at the season's
        // index, but the last chapter has been read by now.
        EXPECT_EQ(topScreen(), MenuType::Plain);
        EXPECT_FALSE(TouchBlock::isScreenBlocked());
    }

    /// Through the season browser's restart button.
    void restartFrom(const std::string& chapter) {
        // The restart is confirmed twice, by the button and then by "Yes". The method returns
        // without settling, so the caller waits until the chapter is being read.
        openAndSettle("tab_1");
        openAndSettle("restartButton");
        EXPECT_EQ(topScreen(), MenuType::ResetSeasonMenu);
        player.drag({375, 500}, {375, 900});
        settle();
        player.tapText(chapter);
        player.screenshot("season_restart");
        player.tap("confirmRestartBtn");
        settle();
        EXPECT_TRUE(player.sees("Restart Chapter"));
        player.screenshot("season_restart_confirm");
        player.tapText("Yes");
    }
};

TEST_F(WholeSeason, ANewPlayerPlaysEveryChapterAndMenuByTouchesAloneAndRestartsForAnotherEnding) {
    readTheFirstChapterToHome();
    visitTheCastAndTheCloset();
    visitTheSeasons();
    player.tap("resumeButton");

    std::map<int, std::pair<int, int>> moneyAndPointsBefore;
    for (int chapter = 2; chapter <= kChapters; ++chapter) {
        player.waitUntil([] { return isReading(); });
        ASSERT_EQ(reader().getChapterIndex(), chapter - 1);
        // Taken before the chapter's first choice, so that the restart below can be checked to
        // bring back the money and points of that moment.
        moneyAndPointsBefore[chapter] = {season().prizeMoney, pointsWith(Cast::Imani)};
        readToEnd();
        // The last chapter leads to the epilogue, so there is no recap to leave for home.
        if (chapter == kChapters) break;

        leaveRecapBy("homeButton");
        player.screenshot("season_home_" + std::to_string(chapter));
        if (chapter == 2) visitTheChallenges();
        if (chapter == 3) visitTheGallery();
        if (chapter == 3) visitTheSettings();
        if (chapter == 4) meetTheCrossPromotion();
        player.tap("resumeButton");
    }
    expectEpilogue("the prize in one hand");
    player.screenshot("season_epilogue");
    // The choices of this reading cost 500 and 3000, which leaves 46500.
    EXPECT_EQ(season().prizeMoney, 50000 - 500 - 3000);
    EXPECT_EQ(season().loveInterestId, Cast::Imani);
    tapAndSettle("exitButton");
    visitTheEpilogueAndTheUpcoming();

    // The last chapter but one, so two chapters are read again: this one with the same default
    // choices as before, the last one with option 2 for another ending.
    constexpr int kRestarted = kChapters - 1;
    restartFrom("Chapter " + std::to_string(kRestarted));
    player.waitUntil([] { return isReading(); });
    EXPECT_EQ(reader().getChapterIndex(), kRestarted - 1);
    EXPECT_EQ(std::pair(season().prizeMoney, pointsWith(Cast::Imani)), moneyAndPointsBefore[kRestarted]);
    readToEnd();
    leaveRecapBy("resumeButton");
    player.waitUntil([] { return isReading(); });
    readToEnd(2);
    expectEpilogue("on your own");
    player.screenshot("season_epilogue_alone");
    EXPECT_TRUE(player.sees("2/3"));

    tapAndSettle("exitButton");
    openAndSettle("tab_2");
    EXPECT_EQ(static_cast<EngineLabel*>(player.find("seasonEndingsCount"))->getString(), "2/3");
    player.screenshot("season_two_endings");
    openTheEndingsOfChallenges();
    EXPECT_TRUE(player.sees("Season 1 epilogue"));
    tapAndSettle("backButton");
    EXPECT_EQ(topScreen(), MenuType::AchievementsMenu);
    tapAndSettle("tab_0");
    EXPECT_EQ(topScreen(), MenuType::Plain);
    EXPECT_FALSE(TouchBlock::isScreenBlocked());
}

// The option given to readToEnd() in the last chapter, and the words by which the epilogue it
// leads to is known.
struct Ending {
    int option;
    const char* telling;
};

class OtherEndings : public WholeSeason, public testing::WithParamInterface<Ending> {};

TEST_P(OtherEndings, FollowFromTheLastChoice) {
    // Opens the last chapter directly. The love interest and the note that goes with it are set by
    // hand, as no earlier chapter is read here to leave them.
    openChapter(Sample::kFirstChapter + kChapters - 1, [](GameState& game) {
        SeasonState& begun = *game.getSeasonState(Sample::kSeason);
        begun.loveInterestId = Cast::Mateo;
        begun.notes["favourite"] = "Mateo";
    });
    readToEnd(GetParam().option);
    expectEpilogue(GetParam().telling);
}

// The ending with "the prize in one hand" is left to the long test, which reaches it by the
// default choice.
INSTANTIATE_TEST_SUITE_P(WholeSeason, OtherEndings,
                         testing::Values(Ending{1, "The pot is empty"}, Ending{2, "on your own"}));

// Starts at chapter 3 and stops before the last one, taking option 1 throughout. The notes stand
// in for the answers of the chapters that are skipped.
TEST_F(WholeSeason, TheOtherBranchesOfTheMiddleChaptersPlayThrough) {
    openChapter(Sample::kFirstChapter + 2, [](GameState& game) {
        auto& notes = game.getSeasonState(Sample::kSeason)->notes;
        notes["heldTowel"] = notes["kissed"] = "no";
    });
    for (int chapter = 3; chapter < kChapters; ++chapter) {
        player.waitUntil([] { return isReading(); });
        readToEnd(1);
        leaveRecapBy("resumeButton");
    }
    // Unlike in the long test, nothing is spent on this way, and the love interest is Mateo
    // instead of Imani.
    EXPECT_EQ(season().prizeMoney, 50000);
    EXPECT_EQ(season().loveInterestId, Cast::Mateo);
    EXPECT_GT(pointsWith(Cast::Mateo), 0);
}

TEST_F(WholeSeason, TheBonusConversationLeavesTheSeasonWhereItWas) {
    launchHome(3);
    reader().setupBonusReading(Sample::kSeason, 7101);
    player.waitUntil([] { return isReading(); });
    // Waiting for a line of the bonus conversation makes sure that it is this one being read, and
    // not the season's next chapter.
    readUntil("That's the Kite");
    readToEnd();
    EXPECT_TRUE(state().isConversationPassed(7101));
    // The index is still the one that launchHome() was given, though the conversation now counts
    // as passed.
    EXPECT_EQ(season().conversationIndex, 3);
}

}  // namespace
