/*
 * Shows the epilogue of a finished season and checks its texts, its story and the ways in and out.
 * Endings are set up either through the season's state at launch or by a helper that returns the
 * stored ending for further changes. The last fixture runs on two screen sizes and goes from a
 * collected reward to an opened ending.
 */
#include "menus/epilogue/SeasonEpilogueMenu.h"
#include "model/localization/Translate.h"
#include "model/looks/DefaultLooks.h"
#include "platform/text/EngineLabel.h"
#include "support/RewardsTest.h"

namespace {

class Epilogue : public RewardsTest {
protected:
    using RewardsTest::RewardsTest;

    void show(int index, bool reunion) {
        HudLayer::get()->showMenu(SeasonEpilogueMenu::create(&season(), index, reunion), false);
        settle();
    }
};

TEST_F(Epilogue, TheHomeScreenShowsHowTheSeasonEnded) {
    launchHome(6, [](SeasonState& finished) {
        finished.loveInterestId = Cast::Imani;
        finished.notes[SeasonState::kSeasonEndingNote] = "win";
        finished.prizeMoney = 46500;
        // Must come after the fields above, since the ending is built from them.
        finished.updateSeasonEndData();
    });
    // The epilogue may open by itself or wait for the recap button; both are accepted.
    if (topScreen() == MenuType::Plain) tapAndSettle("recapButton");
    player.screenshot("epilogue");
    for (const char* text : {"Season 1 epilogue", "Robin", "She / Her", "$46,500", "1/3", "A winning summer"}) {
        EXPECT_TRUE(player.sees(text)) << text;
    }
    EXPECT_FALSE(player.sees("Go to the reunion"));
    EXPECT_FALSE(season().showRecap);

    tapAndSettle("exitButton");
    EXPECT_EQ(topScreen(), MenuType::Plain);
}

TEST_F(Epilogue, NeedsAReachedEndingAndClearsTheRecapEvenUnshown) {
    launchHome();
    reachEnding(kEndingAlone, 0, 0);
    season().showRecap = true;
    EXPECT_EQ(SeasonEpilogueMenu::create(nullptr, 0, false), nullptr);
    // Just one ending has been reached, so index 1 is out of range. Both refused calls must leave
    // showRecap set, and the successful one clears it although the menu is not shown.
    EXPECT_EQ(SeasonEpilogueMenu::create(&season(), 1, false), nullptr);
    EXPECT_TRUE(season().showRecap);
    EXPECT_NE(SeasonEpilogueMenu::create(&season(), 0, false), nullptr);
    EXPECT_FALSE(season().showRecap);
}

TEST_F(Epilogue, AloneAndWithoutAPrizeItsStoryScrollsAboveTheReunionButton) {
    launchHome();
    SeasonEndData& ending = reachEnding(kEndingAlone, 0, 0);
    ending.gender = CharacterGender::Male;
    ending.look = getDefaultPlayerLook(CharacterGender::Male);
    show(0, true);
    player.screenshot("epilogue_alone");
    EXPECT_EQ(player.find("npcNode"), nullptr);
    EXPECT_TRUE(player.sees("Richer in other ways") && player.sees("$0") && player.sees("1/3"));
    EXPECT_FALSE(player.sees("A winning summer"));

    const auto* story = static_cast<EngineLabel*>(player.find("descriptionText"));
    // Three paragraphs with a blank line between them, and a line break at either end.
    EXPECT_THAT(story->getString(), testing::MatchesRegex("\nYou leave[^\n]*\n\nThere[^\n]*\n\nSomebody[^\n]*\n"));
    const float top = story->getWorldPosition().y;
    // This drag starts outside the story's scrolling area and must not move it; the next one
    // starts inside.
    player.drag({375, 1000}, {375, 1200});
    EXPECT_EQ(story->getWorldPosition().y, top);
    player.drag({375, 300}, {375, 600});
    settle();
    EXPECT_GT(story->getWorldPosition().y, top + 50);

    player.tap("reunionButton");
    player.waitUntil(isReading);
    EXPECT_EQ(player.find<SeasonEpilogueMenu>(), nullptr);
}

TEST_F(Epilogue, ThePlayersNameStandsAsTypedInEveryLanguage) {
    // In Spanish the word Home has a translation, so a name wrongly passed through translate would
    // show up as Inicio.
    launchHome(1, [](SeasonState&) { GameState::get()->languageCode = "es"; });
    reachEnding(kEndingAlone, 0, 0).playerName = "Home";
    show(0, false);
    EXPECT_EQ(static_cast<EngineLabel*>(player.find("playerName"))->getString(), "Home");
    EXPECT_EQ(translate("Home"), "Inicio");
}

class RewardsOnScreens : public Epilogue, public testing::WithParamInterface<EngineSize> {
protected:
    RewardsOnScreens() : Epilogue(GetParam()) {}

    void shoot(const std::string& name) {
        // The width keeps the screenshots of the two sizes apart, as in epilogue_1080 and
        // epilogue_1536.
        player.screenshot(name + '_' + std::to_string(static_cast<int>(GetParam().width)));
    }
};

TEST_P(RewardsOnScreens, ARewardIsCelebratedInTheMiddleAndAnEndingOpens) {
    launchHome();
    reachEnding(kEndingWithPrize, Cast::Mateo, 47000);
    achievement(Challenge::DressedForDusk).currentCount = 1;
    openChallenges();
    shoot("challenges");
    player.tap("collectButton");
    player.wait(1);
    shoot("reward_collected");
    // Measured against the background's centre, because the middle differs between the two sizes.
    EXPECT_NEAR(TestPlayer::centreOf(*player.find("rewardHolder")).x, TestPlayer::centreOf(*player.find("bg")).x, 1);

    player.waitForText("Dressed for Dusk");
    settle();
    tapAndSettle("seasonEndFull");
    shoot("epilogue");
    EXPECT_TRUE(player.sees("$47,000"));
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, RewardsOnScreens,
                         testing::Values(EngineSize{1080, 1920}, EngineSize{1536, 2048}));

}  // namespace
