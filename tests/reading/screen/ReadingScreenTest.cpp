/*
 * Plays short JSON scripts through the running engine and checks what the reading screen shows,
 * how it answers touches and where it stands after being left or relaunched. A test opens a
 * script, moves through it by its line texts, then looks at named nodes, pixels, playing sounds or
 * the saved state. The wait helpers return the seconds they took, so the same call both
 * synchronises a test and measures it. One parameterised suite runs a single reload-and-relaunch
 * check over several instructions.
 */
#include "core/app/ApplicationShell.h"
#include "menus/hud/HudHeader.h"
#include "menus/tutorials/TutorialMenu.h"
#include "model/prompts/TutorialController.h"
#include "platform/audio/EngineAudio.h"
#include "reading/recap/ChapterCompletedMenu.h"
#include "reading/screen/ConversationMenu.h"
#include "reading/screen/TapToContinue.h"
#include "story/characters/Model.h"
#include "story/scene/GameScene.h"
#include "story/stage/GameLayer.h"
#include "story/stage/objects/LevelSpine.h"
#include "support/ReadingTest.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

namespace {

// The entrance is instruction 0, so the line "One" has index 1, the index that a hold given up
// must leave unchanged.
constexpr char kThreeLines[] = R"([{"type": "enter", "character": 5001, "to": 2},
    {"type": "dialogue_line", "character": 5001, "text": "One"}, {"type": "narration", "text": "Two"},
    {"type": "narration", "text": "Three"}])";

class ReadingScreen : public ReadingTest {
protected:
    // The flag is static and outlives a test, so it is put back here even when a test ends while
    // it is still false.
    ~ReadingScreen() override { TapToContinue::shouldShowHand = true; }

    static ConversationMenu& screen() { return *engine().getMenu(); }
};

TEST_F(ReadingScreen, ThePromptComesAfterTenSecondsAndGetsItsHandBack) {
    // The circle comes later than the label. Without this extra wait, finding no circle in the
    // first half would prove nothing.
    constexpr float kUntilTheCirclePops = 1.2f;
    openScript(kThreeLines);
    readLine();
    TapToContinue::shouldShowHand = false;
    EXPECT_NEAR(player.waitUntil([this] { return player.find("tapLabel") != nullptr; }), 10, 0.1);
    player.wait(kUntilTheCirclePops);
    EXPECT_EQ(player.find("tapHand"), nullptr);
    EXPECT_EQ(player.find("tapCircle"), nullptr);

    readLine();
    // This checks that reading on takes the prompt away. It also makes the wait below meaningful,
    // as that could otherwise find the old label.
    EXPECT_EQ(player.find("tapLabel"), nullptr);
    TapToContinue::shouldShowHand = true;
    player.waitFor("tapLabel");
    player.wait(kUntilTheCirclePops);
    EXPECT_NE(player.find("tapHand"), nullptr);
    EXPECT_NE(player.find("tapCircle"), nullptr);
    player.screenshot("tap_prompt");
}

TEST_F(ReadingScreen, TheRingFillsUnderTheFingerAndAHoldThatIsGivenUpDoesNothing) {
    constexpr EngineVec2 kThumb{520, 300};
    openScript(kThreeLines, markAsPassed);
    waitForTurn();
    player.press(kThumb);
    player.wait(1);
    ASSERT_NE(player.find("skipNode"), nullptr);
    EXPECT_NEAR(TestPlayer::centreOf(*player.find("skipNode")).x, kThumb.x, 1);
    EXPECT_NEAR(TestPlayer::centreOf(*player.find("skipNode")).y, kThumb.y, 1);
    // It fills clockwise from the top.
    constexpr int kBright = 200;
    // Both points lie about 85 units from the finger, so they are on the same ring. The right side
    // is a quarter turn from the top and already filled after one second, while the point on the
    // left comes past the half turn and is still dark.
    EXPECT_GT(player.pixel(kThumb + EngineVec2{86, 0}).r, kBright);
    EXPECT_LT(player.pixel(kThumb + EngineVec2{-60, 60}).r, kBright);
    player.screenshot("skip_ring");
    player.lift();
    EXPECT_EQ(player.find("skipNode"), nullptr);

    player.press(kThumb);
    player.wait(1);
    player.moveTo(kThumb + EngineVec2{60, 0});
    // The finger is down for four seconds in all, but it slid 60 units after the first. The hold
    // must then count as given up, and the index stays at the first line.
    player.wait(3);
    player.lift();
    EXPECT_EQ(engine().getIndex(), 1);
}

TEST_F(ReadingScreen, ASwapIsDoneWithTheScreenBeforeItsCompletionRuns) {
    openScript(kThreeLines);
    waitForTurn();
    // This swap's completion asks for a forced re-entry. A swap that still changed the screen's
    // state after calling its completion could wipe that request out again.
    screen().swapCharacters(
        Cast::Mateo, 0, [] { screen().forceReentry(); }, "", false);

    bool hasWalkedIn = false;
    // The same character is named again, so the request is what makes him walk in. The 0.7 s
    // measured below is the length of that walk; a lost request would show as a different time.
    screen().swapCharacters(
        Cast::Mateo, 0, [&] { hasWalkedIn = true; }, "", true);
    EXPECT_NEAR(player.waitUntil([&] { return hasWalkedIn; }), 0.7, 0.05) << "the forced re-entry was lost";
}

TEST_F(ReadingScreen, TheEndOfADateMayEndTheChapter) {
    // The date's end is the last instruction and no line follows it, so the chapter's completion
    // has to follow from the date's own ending.
    openScript(R"([{"type": "start_date", "characterId": 5001, "maxPoints": 5},
                   {"type": "dialogue_line", "character": 5001, "text": "Dinner"}, {"type": "end_date"}])");
    readToEnd();
    player.waitFor<ChapterCompletedMenu>();
    player.wait(2);
    EXPECT_TRUE(state().isConversationPassed(Sample::kFirstChapter));
}

TEST_F(ReadingScreen, LeavingDuringAWalkInGivesTheHeaderItsTouchesBack) {
    openScript(R"([{"type": "enter", "character": 5001, "to": 2}, {"type": "enter", "character": 5002, "to": 2},
                   {"type": "dialogue_line", "character": 5001, "text": "One"},
                   {"type": "dialogue_line", "character": 5002, "text": "Two"}])");
    readUntil("One");
    player.tapAt(kPage);
    // The header must have lost its touches at this point, or the last check would pass without
    // the walk-in having taken anything away.
    ASSERT_FALSE(HudHeader::get()->isTouchEnabled());
    player.pressBackKey();
    ASSERT_FALSE(reader().isActive());
    EXPECT_TRUE(HudHeader::get()->isTouchEnabled());
}

TEST_F(ReadingScreen, TheHostGlowsOnAfterTheChapterIsResumed) {
    openScript(R"([{"type": "enter", "character": 5000, "to": 1}, {"type": "narration", "text": "Before"},
                   {"type": "dialogue_line", "character": 5000, "text": "Welcome"}])");
    readUntil("Before");
    // The relaunch falls after the entrance at index 0, so the looping track has to be there again
    // once the actor is put back on the resumed screen.
    relaunch();
    readUntil("Welcome");
    const SkeletonTrackEntry* glow = screen().getActor(Cast::Tova)->getSkeleton()->getCurrent();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getAnimation().getName(), "Glow");
    EXPECT_TRUE(glow->isLooping());
}

/// The parameter is an instruction that waits for its tutorial.
class TutorialInTheStory : public ReadingTest, public testing::WithParamInterface<const char*> {};

TEST_P(TutorialInTheStory, DoesNotMoveItWhenTheGameIsReloadedOrClosed) {
    // The instruction under test is index 0, and a payment of 100 follows it. If the story moved
    // on while the tutorial was pending, the index would rise and the prize money would read 49900
    // and not 50000.
    openScript('[' + std::string(GetParam()) + R"(, {"type": "scene", "location": 653},
                   {"type": "update_prize_money", "amount": -100}, {"type": "narration", "text": "After"}])",
               [](GameState& game) { game.tutorialController->resetAllTutorials(); });
    player.waitFor<TutorialMenu>();
    // The tutorials are reset a second time so that the instruction has one to wait for after the
    // reload too; the second wait for the menu depends on it.
    state().tutorialController->resetAllTutorials();
    enterBackground();
    ApplicationShell::get().reloadGame();
    returnToForeground();

    player.waitFor<TutorialMenu>();
    relaunch();
    // The chapter's loading screen may still show: the place it resumes at is known once it is open.
    player.waitUntil(isReading);
    EXPECT_EQ(engine().getIndex(), 0);
    EXPECT_EQ(season().prizeMoney, 50000);
}

// The two choices differ in what they offer: the first names a relationship interest, the second
// has none and gives personality points.
INSTANTIATE_TEST_SUITE_P(
    Instructions, TutorialInTheStory,
    testing::Values(
        R"({"type": "start_green_watch_event", "characters": [0]})", R"({"type": "closet", "character": 0})",
        R"({"type": "choice", "relationshipInterestId": 5001, "text": "Well?", "options": [{"text": "A"}]})",
        R"({"type": "choice", "text": "So?", "options": [{"text": "A", "personality": {"points": 1}}]})"));

}  // namespace

namespace {

// The campfire's flare lasts 1.6 s.
constexpr char kCampfire[] = R"([{"type": "scene", "id": 1, "location": 653, "convId": 12},
    {"type": "narration", "text": "Here."},
    {"type": "start_spine_animation", "objectName": "campfire", "animationName": "flare", "returnToDefault": true},
    {"type": "narration", "text": "Warm."},
    {"type": "start_spine_animation", "objectName": "campfire", "animationName": "flare", "loop": true,
     "soundName": "2801_terrace.m4a", "instantNextInstruction": true},
    {"type": "narration", "text": "Crackle."},
    {"type": "start_spine_animation", "objectName": "campfire", "animationName": "idle", "loop": true,
     "instantNextInstruction": true},
    {"type": "narration", "text": "Quiet."}])";

// Call this once the scene is up and holds a spine object of that name, since both the lookup and
// the cast are dereferenced directly.
VeskSkeletonAnimation& campfire() {
    return *dynamic_cast<LevelSpine*>(GameScene::get()->getCurrentLayer()->getLevelObjectByName("campfire"))
                ->getSkeleton();
}

// Counts the matching paths and does not merely look for one, so a sound that was started again
// without stopping the earlier one shows up as 2.
long soundsOfTheFire() {
    const std::vector<std::string> playing = EngineAudio::getPlayingPaths();
    return std::ranges::count_if(
        playing, [](const std::string& path) { return path.find("2801_terrace") != std::string::npos; });
}

}  // namespace

TEST_F(ReadingScreen, APropPlaysItsAnimationThenItsOwnAndItsSoundOnlyWhileItLoops) {
    openScript(kCampfire);
    readUntil("Here.");
    player.tapAt(kPage);
    // The line then takes a moment to open.
    const float wait = player.waitUntil(isLineWaiting);
    // The first flare does not loop and holds the next line back, so the wait must exceed its 1.6
    // s. The upper bound leaves half a second for the line to open.
    EXPECT_GT(wait, 1.6);
    EXPECT_LT(wait, 2.1);
    EXPECT_EQ(campfire().getCurrentAnimation(), "idle");

    // The second flare loops and lets the next instruction run at once, so this line is up while
    // the fire still flares.
    readUntil("Crackle.");
    EXPECT_EQ(campfire().getCurrentAnimation(), "flare");
    EXPECT_EQ(soundsOfTheFire(), 1);
    // The sound is longer than a loop, and starts again with the next one.
    player.wait(1.7f);
    EXPECT_EQ(soundsOfTheFire(), 1);

    readUntil("Quiet.");
    EXPECT_EQ(soundsOfTheFire(), 0);
    // The wait is longer than one 1.6 s flare, so a sound still tied to the old loop would have
    // had time to start again.
    player.wait(1.7f);
    EXPECT_EQ(soundsOfTheFire(), 0);
}
