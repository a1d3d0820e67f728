/*
 * Checks how the game scene changes from one place to the next, starts and ends effects over them,
 * and lets go of a place when its chapter ends. Most tests work on the scene directly after a
 * launch to the main screen, and find the old place's picture and the current effect among its
 * children by their tags. The last one goes through the whole reading screen and restarts the game
 * to see where it resumes.
 */
#include "model/save/SaveGameController.h"
#include "model/save/SaveReason.h"
#include "model/script/StageProfiles.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/files/EngineSettingsStore.h"
#include "story/effects/OverlayEffect.h"
#include "story/engine/StoryEngine.h"
#include "story/scene/GameScene.h"
#include "story/stage/GameLayer.h"
#include "support/Json.h"
#include "support/ReadingTest.h"

namespace {

// The tags by which these tests find the scene's children. They must match the ones that the scene
// gives out.
constexpr int kEffectTag = 598;
constexpr int kCoverTag = 599;

class GameSceneStage : public GameTest {
protected:
    void SetUp() override {
        launchToMainScreen();
        // Loaded without an instruction, so each test starts with a place that has no transition
        // behind it.
        ASSERT_TRUE(scene().loadPlace(Sample::kTerrace, {}, true, nullptr));
    }

    static GameScene& scene() { return *GameScene::get(); }
    static EngineNode* cover() { return scene().getChildByTag(kCoverTag); }
    static void startEffect(const char* name) { scene().setEffect(createOverlayEffect(name), nullptr, false); }

    /// Gives the seconds for which the old place's picture stays.
    float changePlace(const std::string& sceneKeys) {
        const StoryInstructionProfileScene instruction(jsonMap(sceneKeys));
        scene().loadPlace(Sample::kDeck, {}, true, &instruction);
        return player.waitUntil([] { return !cover(); });
    }
};

TEST_F(GameSceneStage, TheFirstPlaceAndOneWithoutTransitionShowAtOnce) {
    EXPECT_FALSE(cover());
    // Held, so that its parent can still be asked for after the scene has let it go.
    const AutoManagedPtr<GameLayer> first = scene().getCurrentLayer();

    scene().loadPlace(404, {}, false, nullptr);
    EXPECT_FALSE(cover() || first->getParent());
    EXPECT_EQ(scene().getCurrentLayer()->getPlaceId(), Sample::kBeach) << "the fallback for an unknown place";
}

TEST_F(GameSceneStage, TheOldPlaceLeavesAsTheInstructionSays) {
    // With -1 a default applies. All three defaults give 1.2 seconds, and a fade of 2 gives 2.5,
    // so 0.5 belongs to the tint and the delay and 0.7 to the fade. Given values add up in the
    // same way: 1 + 0.25 + 0.5 is 1.75. A parallel fade does not wait for the tint and takes only
    // its own 0.5, and with an overlay the fade of 3 is ignored.
    const std::pair<const char*, float> cases[] = {
        {R"({"tintToBlackTime": -1, "fadeOutTime": -1, "fadeDelay": -1})", 1.2f},
        {R"({"tintToBlackTime": -1, "fadeOutTime": 2, "fadeDelay": -1})", 2.5f},
        {R"({"tintToBlackTime": 1, "fadeOutTime": 0.5, "fadeDelay": 0.25})", 1.75f},
        {R"({"tintToBlackTime": 1, "fadeOutTime": 0.5, "parallelFade": true})", 0.5f},
        {R"({"fadeOutTime": 3, "overlay": 1})", 1.2f}};
    for (const auto& [keys, seconds] : cases) EXPECT_NEAR(changePlace(keys), seconds, 0.05) << keys;
}

TEST_F(GameSceneStage, AnEffectsPictureCoversOneChangeForASecond) {
    const std::string slow = R"({"fadeOutTime": 3, "parallelFade": true})";
    startEffect("Dreaming");
    // The prepared picture replaces the instruction's transition of 3 seconds by one of a second.
    // It is used up by that change, so the next takes the full 3 again.
    scene().prepareEffectTransitionSprite();
    EXPECT_NEAR(changePlace(slow), 1, 0.05);
    EXPECT_NEAR(changePlace(slow), 3, 0.05);
}

// The callback of the ending effect starts the next one. The old effect must be cleared before the
// callback runs, or the clearing would take the new one with it.
TEST_F(GameSceneStage, AnEffectThatTheEndOfAnotherStartsIsKept) {
    for (const bool animated : {false, true}) {
        startEffect("Flashback");
        bool hasEnded = false;
        const auto startNext = [&] {
            startEffect("BlackAndWhite");
            hasEnded = true;
        };
        scene().dropEffect(startNext, animated);
        player.waitUntil([&] { return hasEnded; });
        ASSERT_TRUE(scene().getEffect());
        EXPECT_EQ(scene().getChildByTag(kEffectTag), scene().getEffect());

        scene().dropEffect(nullptr, animated);
        // Checked without a wait, so even an animated end gives up the effect and its tag at once.
        EXPECT_FALSE(scene().getEffect() || scene().getChildByTag(kEffectTag));
    }
}

TEST_F(GameSceneStage, EndingAnEffectThatIsGoneStillCallsBack) {
    int calls = 0;
    const auto count = [&] { ++calls; };
    scene().dropEffect(count, true);
    // With no effect there is nothing to animate, so the callback comes within the call itself.
    EXPECT_EQ(calls, 1);

    startEffect("Flashback");
    // The inner call is made from the callback of the outer one, when the effect is already gone,
    // and must still call back. With the call above that makes two.
    scene().dropEffect([&] { scene().dropEffect(count, true); }, true);
    player.wait(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(GameSceneStage, AnEndedChaptersPlaceStaysUntilItsEndScreenCloses) {
    const auto closeEndScreen = [] {
        EngineNotificationCenter::get().postNotification(kNotificationChapterCompletedClosed);
    };
    startEffect("BlackAndWhite");
    // False keeps the place and the effect behind the end screen, and its closing takes them away.
    // True, further below, removes the place at once.
    scene().pauseStory(false);
    EXPECT_TRUE(scene().getCurrentLayer() && scene().getEffect());
    closeEndScreen();
    EXPECT_FALSE(scene().getCurrentLayer() || scene().getEffect());

    scene().loadPlace(Sample::kDeck, {}, true, nullptr);
    // No chapter has ended since the new place was loaded, so the same notification must leave it
    // alone.
    closeEndScreen();
    EXPECT_TRUE(scene().getCurrentLayer());
    scene().pauseStory(true);
    EXPECT_FALSE(scene().getCurrentLayer());
}

using GameSceneStart = ReadingTest;

TEST_F(GameSceneStart, AChapterResumesWhereverTheLastSaveLeftItEvenAfterAKill) {
    openChapter();
    relaunch();
    player.waitUntil(isReading);
    // The default of true would show a missing key, so this proves that false was really stored
    // once the reading had resumed.
    EXPECT_FALSE(EngineSettingsStore::get().getBoolForKey(GameScene::kResumeReadingKey, true));

    waitForTurn();
    readLine();
    // The save is made by hand right before the kill, so it is known which position the next
    // launch should find.
    SaveGameController::get()->save(SaveReason::kTimer, true, true);
    const std::vector<int> trace = engine().getTrace();
    kill();
    launch();
    waitForTurn();
    EXPECT_FALSE(state().isMainMenuActivated);
    // The trace holds the way through the script, so an equal one means the same line was reached
    // in the same way.
    EXPECT_EQ(engine().getTrace(), trace);

    player.wait(1);
    player.tap("homeButton");
    ASSERT_FALSE(state().isReading);
    // This save is made outside the reading screen, so the launch after it must end in the main
    // menu and not in the chapter.
    SaveGameController::get()->save(SaveReason::kTimer, true, true);
    kill();
    launch();
    EXPECT_FALSE(isReading() || state().isReading);
    EXPECT_TRUE(state().isMainMenuActivated && state().mainMenuSeen);
}

}  // namespace
