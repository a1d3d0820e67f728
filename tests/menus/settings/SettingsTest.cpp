#include "model/state/GameSettingsState.h"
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

}  // namespace
