/*
 * Works the settings tab as a player would, with slider drags, switches, the back key and the
 * language chooser, and compares the screen with the stored settings and with what the mixer puts
 * out. The base fixture launches the game and opens the tab; a second one derived from it opens
 * the language chooser on top. Sliders are moved relative to where the knob stands, so the result
 * of one drag is the start of the next. Tests of saving kill and launch the game, so that the
 * values they read come from storage.
 */
#include "app/Activity.h"
#include "core/device/UserLocale.h"
#include "core/identity/OrbDataManager.h"
#include "model/state/GameSettingsState.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/EngineAudio.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/text/EngineLabel.h"
#include "support/HomeTest.h"
#include "ui/sound/MusicManager.h"
#include "ui/sound/SoundManager.h"

namespace {

using testing::MatchesRegex;

class Settings : public HomeTest {
protected:
    // The bar's length in its own units. A knob at x stands for the volume x / 440, so 220 is one
    // half.
    static constexpr float kBarWidth = 440;

    void SetUp() override {
        launchHome();
        open();
    }
    void open() { tapAndSettle("tab_3"); }
    // Goes by way of another tab because the screen takes its volumes and rows from the state when
    // it opens.
    void reopen() {
        tapAndSettle("tab_0");
        open();
    }

    /// Drags the knob so that it ends `distance` bar units from where it was, and holds it there.
    void grab(std::string_view knob, float distance) {
        // Touches are given in world space and the distance in bar units, so the target is worked
        // out in the bar's space and converted back. The finger stays down afterwards: the caller
        // has to lift it or cancel the touch.
        const EngineNode* bar = player.find(knob)->getParent();
        const EngineVec2 from = TestPlayer::centreOf(*player.find(knob));
        // The slider drops what is left of a unit.
        const float slack = distance < 0 ? -0.25f : 0.25f;
        player.press(from);
        // The quarter unit keeps a rounding error from costing a whole unit. A drag of 5 asks for
        // 5.25 and moves 5, where 4.999 would move 4. Its sign follows the drag, so -220 asks for
        // -220.25 and moves -220.
        player.moveTo(bar->convertToWorldSpace(bar->convertToNodeSpace(from) + EngineVec2{distance + slack, 0}));
    }
    void drag(std::string_view knob, float distance) {
        grab(knob, distance);
        player.lift();
    }
    float knobX(std::string_view knob) const { return player.find(knob)->getPositionX(); }
    static int musicId() { return SoundManager::get()->getMusicManager().getMusicAudioId(); }
    /// Of the sounds that are playing, the volume of the one last started from the file.
    static float volumeOf(std::string_view file) {
        // No voice has a negative volume, so -1 tells that nothing playing came from the file.
        float volume = -1;
        AudioMixer::get().forEachVoice([&](AudioMixer::Voice& voice) {
            if (voice.name.ends_with(file)) volume = voice.volume;
        });
        return volume;
    }
    /// The loudest sample of what the speakers give out over a while.
    static float loudestHeard() {
        // The device is attached only for the measurement, and the test itself pulls the frames a
        // speaker would ask for.
        AudioMixer::get().attachDevice();
        // A quarter of a second of sound. Both pulls go into the same frames, and they are
        // measured only after the second, when the glide is over.
        std::vector<StereoFrame> frames(StereoFrame::kSampleRate / 4);
        // The first pull glides to the new volume.
        for (int pull = 0; pull < 2; ++pull) AudioMixer::get().pull(frames);
        AudioMixer::get().detachDevice();
        float loudest = 0;
        for (const StereoFrame& frame : frames)
            loudest = std::max({loudest, std::abs(frame.left), std::abs(frame.right)});
        return loudest;
    }
    // The name must belong to a label that is on screen, since the result of the cast is used
    // unchecked.
    EngineLabel& label(std::string_view name) const { return *dynamic_cast<EngineLabel*>(player.find(name)); }
};

TEST_F(Settings, TheSlidersAndTheSwitchAreSavedWhicheverWayTheScreenIsLeft) {
    for (const bool byBackKey : {true, false}) {
        // Both knobs start at 440: the music goes down to 220, which is 50%, and the sound to 0.
        drag("switch_music", -kBarWidth / 2);
        drag("switch_sound", -kBarWidth);
        player.tap("vibrationsButton");
        EXPECT_TRUE(player.sees("50%"));
        if (byBackKey) player.screenshot("settings");

        byBackKey ? player.pressBackKey() : player.tap("tab_0");
        settle();
        // Ending the process drops what is in memory, so the checks after the launch see only what
        // leaving the screen has saved.
        kill();
        launch();
        EXPECT_FLOAT_EQ(GameSettingsState::get()->musicVolume, 0.5f) << byBackKey;
        EXPECT_EQ(GameSettingsState::get()->soundEffectsVolume, 0) << byBackKey;
        EXPECT_FALSE(GameSettingsState::get()->isHapticFeedbackOn) << byBackKey;

        GameSettingsState& settings = *GameSettingsState::get();
        // Drags are relative, so the second round needs both volumes back at 1 before the screen
        // is opened again.
        settings.musicVolume = settings.soundEffectsVolume = 1;
        settings.isHapticFeedbackOn = true;
        settle();
        open();
    }
}

TEST_F(Settings, OpensWithTheVolumesThatWereSet) {
    GameSettingsState::get()->musicVolume = 0.5f;
    // The volume was set behind the open screen, so it has to be opened anew to show it: 0.5 puts
    // the knob at 220 of 440.
    reopen();
    EXPECT_EQ(label("label_music").getString(), "50 %");
    EXPECT_EQ(label("label_sound").getString(), "100 %");
    EXPECT_EQ(knobX("switch_music"), kBarWidth / 2);
    EXPECT_EQ(knobX("switch_sound"), kBarWidth);
}

TEST_F(Settings, TheMusicIsHeardAtItsNewVolumeWhileTheFingerMovesAndEffectsAtTheNext) {
    ASSERT_EQ(EngineAudio::getVolume(musicId()), 1);
    drag("switch_sound", -kBarWidth / 2);
    // Moving the effects slider must leave the music alone.
    EXPECT_EQ(EngineAudio::getVolume(musicId()), 1);
    // The tap is there for its click, the next effect to start and so the first one at the new
    // volume.
    player.tap("vibrationsButton");
    EXPECT_FLOAT_EQ(volumeOf(kClickSound), 0.5f);

    // From 440 down by 110 to 330, which is 0.75. The finger is still down, so the music follows
    // the move and not the lift.
    grab("switch_music", -kBarWidth / 4);
    EXPECT_FLOAT_EQ(EngineAudio::getVolume(musicId()), 0.75f);
    EXPECT_GT(loudestHeard(), 0);
    // The origin of the progress node is the left end of the bar, so the knob goes to 0 with the
    // same finger.
    player.moveTo(player.find("progress_music")->convertToWorldSpace({0, 0}));
    EXPECT_EQ(EngineAudio::getVolume(musicId()), 0);
    EXPECT_EQ(loudestHeard(), 0);
    player.lift();
    EXPECT_EQ(GameSettingsState::get()->musicVolume, 0);

    // Music that was silent from the start comes back too.
    relaunch();
    open();
    // The launch read a stored volume of 0, so the knob starts at 0 and this drag takes it to 220.
    drag("switch_music", kBarWidth / 2);
    EXPECT_FLOAT_EQ(EngineAudio::getVolume(musicId()), 0.5f);
    EXPECT_GT(loudestHeard(), 0);
}

TEST_F(Settings, ASliderSnapsToItsEndsAndStopsThere) {
    // The place the knob is dragged to, then the volume and the label that this has to give.
    struct Case {
        float x;
        float volume;
        const char* text;
    };
    // Near the ends the volume snaps while the knob does not: 3 gives 0 and 438 gives 1. Just
    // inside, 5 / 440 is about 0.011 and shows 1%, and 437 / 440 is about 0.993 and shows 99%.
    // Places beyond the bar, -80 and 520, give the volumes of its ends.
    const Case cases[] = {
        {3, 0, "0%"},     {5, 5 / kBarWidth, "1%"},    {-80, 0, "0%"},    {437, 437 / kBarWidth, "99%"},
        {438, 1, "100%"}, {kBarWidth + 80, 1, "100%"}, {220, 0.5f, "50%"}};
    for (const auto& [x, volume, text] : cases) {
        // Each case starts where the last one left the knob, so the distance is taken from its
        // present place.
        drag("switch_music", x - knobX("switch_music"));
        EXPECT_FLOAT_EQ(GameSettingsState::get()->musicVolume, volume) << x;
        // The knob stays at 3 or 438 although the volume has snapped; it is held back only at 0
        // and 440.
        EXPECT_EQ(knobX("switch_music"), std::clamp(x, 0.0f, kBarWidth)) << x;
        EXPECT_EQ(label("label_music").getString(), text) << x;
    }
    drag("switch_sound", 3 - kBarWidth);
    EXPECT_EQ(GameSettingsState::get()->soundEffectsVolume, 0);
    EXPECT_EQ(label("label_sound").getString(), "0 %");
}

TEST_F(Settings, ADragThatWasCancelledOrBeganBesideTheSlidersMovesNothing) {
    grab("switch_music", -kBarWidth / 2);
    // The touch is ended by the system in place of a lift, and the volume reached so far, one
    // half, is kept.
    player.phone().touch(TouchPhase::Cancelled, TestPlayer::centreOf(*player.find("switch_music")));
    player.step();
    // Neither the empty spot nor the label is part of a slider. Were one to take the drag, 300
    // units to the left would carry the knob from 220 to 0.
    for (const EngineVec2& from : {EngineVec2{375, 200}, TestPlayer::centreOf(*player.find("label_music"))}) {
        player.drag(from, from + EngineVec2{-300, 0});
        EXPECT_FLOAT_EQ(GameSettingsState::get()->musicVolume, 0.5f);
        EXPECT_EQ(knobX("switch_music"), kBarWidth / 2);
    }
}

TEST_F(Settings, TheRowsCloseUpOverWhatIsLeftOutAndTheNotificationsRowGoesOnceThePhoneAllows) {
    // With notifications off their row is shown, and with no tutorial seen the tutorials row is
    // left out. Both are set before the screen is opened again, when the rows are laid out.
    Activity::updateNotificationStatus(false);
    TutorialController::get()->resetAllTutorials();
    reopen();
    const auto y = [this](std::string_view row) { return player.find(row)->getPositionY(); };
    constexpr float kRow = 104;
    // Rows run downwards and y upwards, so the upper row minus the lower one gives a positive
    // step.
    EXPECT_EQ(y("toggleNode_0") - y("toggleNode_1"), kRow);
    EXPECT_EQ(y("toggleNode_1") - y("languageNode"), kRow);
    EXPECT_EQ(player.find("tutorialsNode"), nullptr);
    player.screenshot("settings_notifications");

    player.tap("notificationsButton");
    player.waitForText("Enable notifications in system settings to receive notifications!");
    player.tapText("Ok");
    settle();
    // The message changes nothing in the phone's settings, so the row has to be there still.
    ASSERT_NE(player.find("toggleNode_1"), nullptr);

    Activity::updateNotificationStatus(true);
    // The open screen notices the permission within one step. The language row then moves up from
    // two steps below the first row to one.
    player.step();
    EXPECT_EQ(player.find("toggleNode_1"), nullptr);
    EXPECT_EQ(y("toggleNode_0") - y("languageNode"), kRow);
}

TEST_F(Settings, ShowsTheNameThatTheServerGaveThePlayer) {
    const std::string name = OrbDataManager::getUsername();
    EXPECT_THAT(name, MatchesRegex("[0-9A-F]{4}-[0-9A-F]{4}"));
    EXPECT_TRUE(player.sees(name));
    const float captionWidth = player.find("usernameLabel")->getContentSize().width;
    // The id begins where the caption ends, and their node is as wide as the two together.
    EXPECT_EQ(player.find("veskId")->getPositionX(), captionWidth);
    EXPECT_EQ(player.find("veskIdNode")->getContentSize().width,
              captionWidth + player.find("veskId")->getContentSize().width);

    // An emptied id is filled in again when the screen opens, and the label sets it off from the
    // caption with a space.
    state().veskId.clear();
    reopen();
    EXPECT_EQ(state().veskId, name);
    EXPECT_EQ(label("veskId").getString(), ' ' + name);
}

TEST_F(Settings, TheBackKeyClosesOnlyTheTopScreen) {
    tapAndSettle("tutorials");
    EXPECT_EQ(topScreen(), MenuType::TutorialsListMenu);
    player.screenshot("settings_tutorials");
    // One press closes the tutorials list and a later one the language chooser, and the settings
    // below must outlast both.
    player.pressBackKey();
    settle();
    tapAndSettle("languageButton");
    player.pressBackKey();
    settle();
    EXPECT_EQ(topScreen(), MenuType::SettingsMenu);
}

class Language : public Settings {
protected:
    void SetUp() override {
        Settings::SetUp();
        tapAndSettle("languageButton");
    }
    static std::vector<EngineNode*> rows() {
        // Looks in whichever menu is on top, so the chooser has to be open. The nodes belong to it
        // and must not be kept once it closes.
        const auto& children =
            HudLayer::get()->getTopActiveObject()->getWidget()->getNode("scrollContent")->getChildren();
        return {children.begin(), children.end()};
    }
    /// Whose label has the larger size and holds the highlight.
    static std::vector<std::string> selectedRows() {
        std::vector<std::string> selected;
        for (EngineNode* row : rows()) {
            const auto* name = dynamic_cast<EngineLabel*>(row->getChildByName("languageName"));
            // A selected row is set at 40 and the others at 32. Size and highlight are checked
            // against each other in every row, so a selection moved by halves fails here.
            const bool isLarge = name->getSystemFontSize() == 40;
            const bool isLit = row->getChildByName("selectedBackground") != nullptr;
            EXPECT_EQ(isLarge, isLit) << row->getName();
            if (isLit) selected.push_back(row->getName());
        }
        // Holds every selected row, so a match with a single name also shows that no other is
        // selected.
        return selected;
    }
    static std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        for (EngineNode* row : rows()) names.push_back(row->getName());
        return names;
    }
};

TEST_F(Language, TheOneInUseComesFirstAndSelectedAndATapMovesTheSelection) {
    EXPECT_THAT(rowNames(), testing::ElementsAre("en", "es"));
    EXPECT_THAT(selectedRows(), testing::ElementsAre("en"));
    player.screenshot("language");

    const EngineVec2 spanish = TestPlayer::centreOf(*player.findText("Español"));
    // A drag that starts on a row scrolls and must not count as a tap on it.
    player.drag(spanish, spanish + EngineVec2{0, 120});
    settle();
    EXPECT_THAT(selectedRows(), testing::ElementsAre("en"));

    player.tapText("Español");
    // Read without settling: the selection has to move with the tap itself.
    EXPECT_THAT(selectedRows(), testing::ElementsAre("es"));
    player.tapText("English");
    EXPECT_THAT(selectedRows(), testing::ElementsAre("en"));
    EXPECT_EQ(dynamic_cast<EngineLabel*>(player.findText("Español"))->getSystemFontSize(), 32);
}

TEST_F(Language, ATapOutsideClosesItAndKeepsTheLanguage) {
    player.tapText("Español");
    // Choosing a row only marks it; without the confirm button the language stays as it was.
    player.tapAt({375, 1200});
    settle();
    EXPECT_EQ(topScreen(), MenuType::SettingsMenu);
    EXPECT_EQ(getUserLanguageCode(), "en");
    EXPECT_TRUE(player.sees("English"));
}

TEST_F(Language, AnotherReloadsTheGameInItAndTheSameOneDoesNot) {
    // English is already in use, so confirming it just closes the chooser and has to leave no
    // touch block behind.
    tapAndSettle("confirmBtn");
    ASSERT_EQ(topScreen(), MenuType::SettingsMenu);
    EXPECT_FALSE(TouchBlock::isScreenBlocked());

    tapAndSettle("languageButton");
    player.tapText("Español");
    player.screenshot("language_chosen");
    player.tap("confirmBtn");
    player.waitForText("Capítulo 2");
    // The index counts from 0, so chapter 2 is index 1: the reload has kept the player's place in
    // the story.
    EXPECT_EQ(season().conversationIndex, 1);
    EXPECT_EQ(state().languageCode, "es");
    EXPECT_EQ(EngineSettingsStore::get().getStringForKey("previousLanguageSetInGame"), "en");

    settle();
    open();
    EXPECT_TRUE(player.sees("Español"));
    player.screenshot("settings_es");
    tapAndSettle("languageButton");
    // The language in use heads the list, so the order is the reverse of the one seen in English.
    EXPECT_THAT(rowNames(), testing::ElementsAre("es", "en"));
    EXPECT_THAT(selectedRows(), testing::ElementsAre("es"));
    player.screenshot("language_es");
}

}  // namespace
