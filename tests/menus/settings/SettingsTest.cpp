#include "menus/restart/NewGamePopup.h"
#include "menus/restart/ResetSeasonMenu.h"
#include "model/save/SaveGameController.h"
#include "model/state/GameSettingsState.h"
#include "platform/base/EngineNotificationCenter.h"
#include "support/HomeTest.h"

namespace {

class Settings : public HomeTest {
protected:
    void SetUp() override {
        launchHome();
        tapAndSettle("tab_3");
    }
    void dragKnob(std::string_view name, float distance) {
        const EngineVec2 knob = TestPlayer::centreOf(*player.find(name));
        player.drag(knob, knob + EngineVec2{distance, 0});
    }
};

TEST_F(Settings, TheSlidersAndTheSwitchAreSavedWhenTheScreenIsLeft) {
    dragKnob("switch_music", -220);
    dragKnob("switch_sound", -438);
    player.drag({375, 200}, {100, 200});
    player.tap("vibrationsButton");
    EXPECT_TRUE(player.sees("50%"));
    player.screenshot("settings");

    player.pressBackKey();
    settle();
    kill();
    launch();
    EXPECT_FLOAT_EQ(GameSettingsState::get()->musicVolume, 0.5f);
    EXPECT_EQ(GameSettingsState::get()->soundEffectsVolume, 0);
    EXPECT_FALSE(GameSettingsState::get()->isHapticFeedbackOn);
}

TEST_F(Settings, TheBackKeyClosesOnlyTheTopScreen) {
    tapAndSettle("tutorials");
    EXPECT_EQ(topScreen(), MenuType::TutorialsListMenu);
    player.screenshot("settings_tutorials");
    player.pressBackKey();
    settle();
    tapAndSettle("languageButton");
    player.pressBackKey();
    settle();
    EXPECT_EQ(topScreen(), MenuType::SettingsMenu);
}

TEST_F(Settings, AnotherLanguageReloadsTheGameInItAndTheSameOneDoesNot) {
    tapAndSettle("languageButton");
    tapAndSettle("confirmBtn");
    ASSERT_EQ(topScreen(), MenuType::SettingsMenu);

    tapAndSettle("languageButton");
    player.tapText("Espa");
    player.screenshot("language");
    player.tap("confirmBtn");
    player.waitForText("Capítulo 2");
    EXPECT_EQ(season().conversationIndex, 1);
}

class Restart : public HomeTest {
protected:
    /// Chapter 1 costs 100 and chapter 2 costs 20; the player is at home before chapter 3.
    void SetUp() override {
        openScript(R"([{"type": "update_prize_money", "amount": -100}, {"type": "narration", "text": "One."}])");
        readToEnd();
        state().setConversationPassed(Sample::kFirstChapter + 1);
        season().updatePrizeMoney(-20);
        season().advanceToNext(Sample::kFirstChapter + 1);
        player.pressBackKey();
        settle();
        open();
    }
    void open() {
        HudLayer::get()->clearAllMenus();
        HudLayer::get()->showMenu(ResetSeasonMenu::create(Sample::kSeason), false);
        settle();
    }
    void confirm(std::string_view entry) {
        if (!entry.empty()) player.tapText(entry);
        player.tap("confirmRestartBtn");
    }
    /// The game learns at launch which chapter saves the server has.
    void loseLocalSave() {
        std::filesystem::remove(SaveGameController::getChapterSavePath(Sample::kSeason, Sample::kFirstChapter));
        relaunch();
        open();
        ASSERT_EQ(SaveGameController::compareServerTableAndLocalChapterState(Sample::kSeason, Sample::kFirstChapter),
                  ChapterSaveComparison::ServerNewer);
    }
    void expectChapterTwoAsItWas() {
        player.tapText("Yes");
        player.waitUntil([] { return isReading(); });
        EXPECT_EQ(reader().getChapterIndex(), 1);
        EXPECT_EQ(season().prizeMoney, 49900);
    }
};

TEST_F(Restart, FromAChapterBringsBackItsMoney) {
    player.tapText("Chapter 2");
    player.screenshot("restart");
    confirm("");
    expectChapterTwoAsItWas();
}

TEST_F(Restart, FetchesTheServersCopyOfASaveThatIsGone) {
    loseLocalSave();
    confirm("Chapter 2");
    expectChapterTwoAsItWas();
}

TEST_F(Restart, SaysSorryWithoutASaveAndCanStillReplayTheSeason) {
    confirm("Chapter 3");
    player.waitForText("Sorry!");
    player.tapText("OK");
    settle();

    confirm("Replay season 1");
    player.tapText("Yes");
    player.waitUntil([] { return isReading(); });
    EXPECT_EQ(reader().getChapterIndex(), 0);
}

TEST_F(Restart, SaysSorryAndTakesTouchesWhenTheServersCopyCannotBeHad) {
    loseLocalSave();
    server.goAway();
    confirm("Chapter 2");
    player.waitForText("Sorry!", 120);
    EXPECT_FALSE(TouchBlock::isScreenBlocked());
}

TEST_F(HomeTest, TheNewGamePopupTellsOnlyOfAYes) {
    launchHome();
    int told = 0;
    EngineNotificationCenter::get().addObserver(&told, kNotificationRestoreSaveMenusClosed, [&] { ++told; });
    for (const char* answer : {"cancelBtn", "confirmBtn"}) {
        HudLayer::get()->showMenu(NewGamePopup::create(), false);
        tapAndSettle(answer);
        EXPECT_EQ(topScreen(), MenuType::Plain);
    }
    EngineNotificationCenter::get().removeAllObservers(&told);
    EXPECT_EQ(told, 1);
}

}  // namespace
