/*
 * Checks what the home screen shows at different stages of a season: texts, cast, buttons and
 * backdrop. A stage is reached by reading a short script to its end, by launching with a number of
 * chapters already read, or by changing the season and posting the notification of a return from a
 * chapter. The buttons are then compared as a list of names, which makes an extra button fail as
 * well as a lacking one. A second fixture walks through the screens at 1536 by 2048 in Spanish.
 */
#include "core/publisher/PalvexController.h"
#include "model/records/SeasonProfile.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"
#include "support/HomeTest.h"

using testing::ElementsAre;

namespace {

class HomeScreen : public HomeTest {
protected:
    static constexpr const char* kBackdrop = "backdrop_sunset.jpg";

    // The names come out in the order of this list, not of the screen, so results can be compared
    // exactly. A new button must be added here before the tests can notice it.
    std::vector<std::string> shownButtons() {
        std::vector<std::string> shown;
        for (const char* name : {"startButton", "resumeButton", "resumeReunionButton", "comingSoonButton",
                                 "comingSoonReunionButton", "recapButton", "replayButton", "reunionButton"}) {
            if (player.find(name)) shown.emplace_back(name);
        }
        return shown;
    }
};

TEST_F(HomeScreen, AfterTheFirstChapterShowsTheNextAndTheCastMetAndLeadsBackIntoTheStory) {
    openScript(R"([{"type": "narration", "text": "Welcome."}])", [](GameState& game) {
        game.getSeasonState(Sample::kSeason)->getCastState(Cast::Mateo)->isIntroduced = true;
    });
    // Mateo is introduced while the game is prepared and Imani once the script is open, yet the
    // list below expects Imani before Mateo.
    season().getCastState(Cast::Imani)->isIntroduced = true;
    readToEnd();
    player.wait(3);
    tapAndSettle("homeButton");

    for (const char* text : {"Episode 1", "Chapter 2", "How much can one lantern see?", "SEASON 1 CAST", "$ 50,000"}) {
        EXPECT_TRUE(player.sees(text)) << text;
    }
    EXPECT_THAT(home().getCastIds(), ElementsAre(kPlayerId, Cast::Imani, Cast::Mateo));
    EXPECT_TRUE(player.sees("Ada") && player.sees("Imani"));
    EXPECT_THAT(shownButtons(), ElementsAre("resumeButton"));
    player.screenshot("home");

    player.tap("resumeButton");
    player.waitUntil(isReading);
    EXPECT_EQ(reader().getConversationId(), Sample::kFirstChapter + 1);
    EXPECT_FALSE(home().isVisible());
}

TEST_F(HomeScreen, GivesUpItsBackdropWhileAChapterIsReadAndShowsItAgainAfter) {
    openScript(R"([{"type": "narration", "text": "Welcome."}])");
    EngineSprite* backdrop = nullptr;
    // The backdrop is taken to be the widest sprite directly under the home screen. The pointer is
    // kept through the chapter, because the same sprite must carry the picture again afterwards.
    for (const auto& child : home().getChildren()) {
        auto* sprite = dynamic_cast<EngineSprite*>(child.get());
        if (sprite && (!backdrop || sprite->getContentSize().width > backdrop->getContentSize().width))
            backdrop = sprite;
    }
    ASSERT_NE(backdrop, nullptr);
    // During a chapter the sprite holds a plain white texture and the cache has no entry for the
    // picture, so both checks are needed to show that the backdrop was given up.
    EXPECT_TRUE(backdrop->getTexture()->isPlainWhite());
    EXPECT_EQ(EngineTextureCache::get().getTextureForKey(kBackdrop), nullptr);

    readToEnd();
    player.wait(3);
    tapAndSettle("homeButton");
    ASSERT_NE(EngineTextureCache::get().getTextureForKey(kBackdrop), nullptr);
    // A texture in the cache is not enough: the old sprite must be using that very one.
    EXPECT_EQ(backdrop->getTexture(), EngineTextureCache::get().getTextureForKey(kBackdrop));
    EXPECT_TRUE(player.sees("Chapter 2"));
    player.screenshot("home-after-a-chapter");
}

TEST_F(HomeScreen, InvitesSomebodyWhoHasNoAvatarYet) {
    launchFrom([](GameState& game) {
        TutorialController::get()->completeAllTutorials();
        // The season is begun as usual and then loses the player's own cast entry, which is the
        // state that brings up the invitation.
        beginSeason(game).cast.erase(kPlayerId);
    });
    settle();
    EXPECT_THAT(shownButtons(), ElementsAre("startButton"));
    EXPECT_TRUE(player.sees("Five experts at first dates"));
    EXPECT_EQ(player.find("table"), nullptr);
    player.screenshot("home_invitation");

    player.tap("startButton");
    player.waitUntil(isReading);
}

TEST_F(HomeScreen, CountsChaptersAcrossTheSeasonAndPutsNewBonusScenesFirst) {
    launchHome(3, [](SeasonState& begun) {
        begun.getCastState(Cast::Tova)->isIntroduced = true;
        // Counted from the first chapter, + 2 is the third one, in line with the 3 chapters given
        // to launchHome. The next is therefore chapter 4, which belongs to episode 2.
        GameState::get()->setConversationPassed(Sample::kFirstChapter + 2);
    });
    EXPECT_TRUE(player.sees("Episode 2") && player.sees("Chapter 4"));
    EXPECT_THAT(home().getCastIds(),
                ElementsAre(kPlayerId, Cast::Imani, Cast::Tova, Cast::Mateo, Cast::Juno, Cast::Fergus));
}

TEST_F(HomeScreen, OffersTheEndingAndTheReunionAfterTheMainStory) {
    launchHome(6);
    // With six chapters read, the main story is over: the recap and the reunion are offered, and
    // no chapter title is left.
    EXPECT_THAT(shownButtons(), ElementsAre("recapButton", "reunionButton"));
    EXPECT_FALSE(player.sees("Chapter"));
    player.screenshot("home_reunion");
}

TEST_F(HomeScreen, ItsButtonsFollowWhatIsReadAndWhatIsReleased) {
    struct Case {
        int read;
        int released;
        std::vector<std::string> buttons;
        const char* text;
    };
    // The first number is chapters read, the second chapters released. With 3 of 3 there is
    // nothing to go on with. With 6 of 9 the main story is done and the reunion waits; with 7 of 9
    // it has begun and chapter 8 is next. With 7 of 7 the rest of the reunion is still to come,
    // and with 9 of 9 a replay is offered.
    const Case cases[] = {{3, 3, {"comingSoonButton"}, "on its way"},
                          {6, 9, {"recapButton", "reunionButton"}, "still a reunion"},
                          {7, 9, {"resumeReunionButton"}, "Chapter 8"},
                          {7, 7, {"comingSoonReunionButton"}, "on its way"},
                          {9, 9, {"recapButton", "replayButton"}, "Thank you for playing"}};
    launchHome();
    for (const auto& [read, released, buttons, text] : cases) {
        season().conversationIndex = season().numberOfConversationsRead = read;
        season().getProfile()->releasedChapterCount = released;
        // Posting this makes the home screen read the season again without a new launch. The
        // buttons are checked straight away, so they must have changed by the time the call
        // returns.
        EngineNotificationCenter::get().postNotification(kNotificationReturnFromChapter);
        EXPECT_EQ(shownButtons(), buttons) << read << " of " << released;
        EXPECT_TRUE(player.sees(text)) << text;
    }
}

TEST_F(HomeScreen, IgnoresTapsUnderThePublishersOverlay) {
    launchHome();
    PalvexController::palvexUIVisible = true;
    tapAndSettle("resumeButton");
    player.tapText("Robin");
    settle();
    // The flag is static, so it is put back before the checks and does not reach later tests.
    PalvexController::palvexUIVisible = false;

    EXPECT_FALSE(reader().isActive());
    EXPECT_EQ(topScreen(), MenuType::Plain);
}

class HomeOnATablet : public HomeTest {
protected:
    HomeOnATablet() : HomeTest({1536, 2048}) {}
};

TEST_F(HomeOnATablet, EveryScreenIsReachedByTapsInSpanish) {
    // Six chapters are read so that the reunion button, tapped further down, is there.
    launchHome(6, [](SeasonState&) { GameState::get()->languageCode = "es"; });
    EXPECT_TRUE(player.sees("REPARTO DE LA TEMPORADA 1"));
    player.screenshot("tablet_home");

    player.tapText("Imani");
    settle();
    EXPECT_TRUE(player.sees("Amor:") && player.sees("Chispa"));
    player.screenshot("tablet_cast");
    tapAndSettle("exitButton");

    tapAndSettle("reunionButton");
    EXPECT_TRUE(player.sees("Pronto en la temporada 1") && player.sees("junio"));
    tapAndSettle("exitButton");

    tapAndSettle("tab_1");
    EXPECT_TRUE(player.sees("Temporada 1") && player.sees("Estreno: junio"));
    player.screenshot("tablet_seasons");
}

}  // namespace
