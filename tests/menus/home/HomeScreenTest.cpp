#include "core/publisher/PalvexController.h"
#include "model/records/ConversationProfile.h"
#include "support/HomeTest.h"

using testing::ElementsAre;

namespace {

class HomeScreen : public HomeTest {
protected:
    std::vector<std::string> shownButtons() {
        std::vector<std::string> shown;
        for (const char* name : {"startButton", "resumeButton", "resumeReunionButton", "comingSoonButton",
                                 "comingSoonReunionButton", "recapButton", "replayButton", "reunionButton"}) {
            if (player.find(name)) shown.emplace_back(name);
        }
        return shown;
    }
    static void setReleased(int chapterId, bool released) {
        GameProfile::find<ConversationProfile>(chapterId)->upcomingTimestamp = released ? 0 : 1908230400;
    }
};

TEST_F(HomeScreen, AfterTheFirstChapterShowsTheNextAndTheCastMetAndLeadsBackIntoTheStory) {
    openScript(R"([{"type": "narration", "text": "Welcome."}])", [](GameState& game) {
        game.getSeasonState(Sample::kSeason)->getCastState(Cast::Mateo)->isIntroduced = true;
    });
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

TEST_F(HomeScreen, InvitesSomebodyWhoHasNoAvatarYet) {
    launchFrom([](GameState& game) {
        TutorialController::get()->completeAllTutorials();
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
        GameState::get()->setConversationPassed(Sample::kFirstChapter + 2);
    });
    EXPECT_TRUE(player.sees("Episode 2") && player.sees("Chapter 4"));
    EXPECT_THAT(home().getCastIds(),
                ElementsAre(kPlayerId, Cast::Imani, Cast::Tova, Cast::Mateo, Cast::Juno, Cast::Fergus));
}

TEST_F(HomeScreen, OffersTheEndingAndTheReunionAfterTheMainStory) {
    launchHome(6);
    EXPECT_THAT(shownButtons(), ElementsAre("recapButton", "reunionButton"));
    EXPECT_FALSE(player.sees("Chapter"));
    player.screenshot("home_reunion");
}

TEST_F(HomeScreen, IgnoresTapsUnderThePublishersOverlay) {
    launchHome();
    PalvexController::palvexUIVisible = true;
    tapAndSettle("resumeButton");
    player.tapText("Robin");
    settle();
    PalvexController::palvexUIVisible = false;

    EXPECT_FALSE(reader().isActive());
    EXPECT_EQ(topScreen(), MenuType::Plain);
}

}  // namespace
