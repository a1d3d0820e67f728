/*
 * Checks that a player's game is neither lost, mixed up nor left in memory when the app goes to
 * the background, comes back, reloads, changes player or language, or ends. The tests drive a
 * whole game through a simulated phone, player and server, disturb it at a chosen moment, and then
 * compare the state, the scene, the server's requests and the notifications. The number of
 * chapters read serves as a marker: it is set straight in memory, so finding it later shows which
 * copy of the game went on. Notification logs begin after the launch, so that the launch's own
 * notifications stay out of them.
 */
#include <filesystem>
#include <latch>
#include <thread>

#include "app/Activity.h"
#include "app/GameReloadInstigator.h"
#include "app/LifecycleNotifications.h"
#include "app/LoadingTest.h"
#include "core/app/AppNotifications.h"
#include "core/device/IosFunctions.h"
#include "core/device/UserLocale.h"
#include "core/threads/ThreadController.h"
#include "menus/hud/HudLayer.h"
#include "menus/popups/CrossPromoPopup.h"
#include "model/data/GameProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/save/SaveGameController.h"
#include "platform/files/EngineSettingsStore.h"
#include "support/NotificationLog.h"
#include "ui/popups/GenericPopup.h"

using namespace testing;

namespace {

class Lifecycle : public LoadingTest {
protected:
    static void post(const char* name) { EngineNotificationCenter::get().postNotification(name); }

    /// The files of the game's content that the process holds open.
    static std::vector<std::string> openContentFiles() {
        // The links under /proc/self/fd give resolved absolute paths, so the content folder must
        // be resolved too, or the prefix would not match when its path is relative or runs through
        // a link.
        const std::string content = std::filesystem::canonical(TestPaths::content()).string();
        std::vector<std::string> open;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            // Another thread may close a descriptor between its listing and this read. The error
            // code lets such an entry be skipped, where the other overload would throw.
            std::error_code gone;
            std::string target = std::filesystem::read_symlink(entry.path(), gone).string();
            if (!gone && target.starts_with(content)) open.push_back(std::move(target));
        }
        return open;
    }
};

TEST_F(Lifecycle, TheBackgroundSavesAndTheReturnKeepsTheScene) {
    launchToMainScreen();
    const AutoManagedPtr<GameScene> scene = GameScene::get();
    // The start notification is listened for only to show that it stays away: a return ends in the
    // resumed one.
    const NotificationLog log{kNotificationGameExit, kNotificationGameResumed, kNotificationGameStarted};
    state().chaptersRead = 2;

    enterBackground();
    // The launch sent again the save whose upload the close before it heard no answer to.
    EXPECT_THAT(uploadReasons(), ElementsAre(SaveReason::kUnansweredUpload, "exitGame"));
    EXPECT_TRUE(application().isInBackground() && !application().isGameStarted());
    EXPECT_FALSE(EngineDirector::get().isPaused());

    returnToForeground();
    // Compares identity, as a scene rebuilt with the same content would be another object.
    EXPECT_EQ(GameScene::get(), scene);
    EXPECT_EQ(state().chaptersRead, 2);
    // One download belongs to the launch and one to the return.
    EXPECT_EQ(server.count(Request::SavegameDownload), 2) << "every return loads again";
    EXPECT_THAT(log.names(), ElementsAre(kNotificationGameExit, kNotificationGameResumed));
}

TEST_F(Lifecycle, LeavingUnderANativeDialogHasTheSaveOnTheDiskWhenTheCallbacksReturn) {
    launchToMainScreen();
    // Looks in both copies, since either may hold the latest save. The comma ends the number, so
    // that a search for 2 does not find 25.
    const auto onDisk = [](int chapters) {
        const std::string wanted = "\"chaptersRead\":" + std::to_string(chapters) + ',';
        return std::ranges::any_of(std::array{SaveFormat::kFirstCopy, SaveFormat::kSecondCopy}, [&](const char* name) {
            return SaveGameController::getSavegameData(SaveFormat::pathInPlayerFolder(name)).find(wanted) !=
                   std::string::npos;
        });
    };
    // A save of the frame before, and the one that the system's stop asks for.
    for (const bool savedBefore : {true, false}) {
        SCOPED_TRACE(savedBefore);
        // Every worker is busy, so a write left to one of them would not yet be made.
        std::latch opened(1);
        // The standard lets hardware_concurrency give 0 when it does not know, so at least two
        // tasks are made; with 8 threads it is 9.
        const std::size_t workers = std::max(std::thread::hardware_concurrency(), 1U) + 1;
        for (std::size_t index = 0; index < workers; ++index) runOnThread(index, [&] { opened.wait(); });

        Activity::blockGLResume(true);
        // Each round has its own number, 2 and then 3, so the second cannot pass on what the first
        // one wrote.
        const int chapters = savedBefore ? 2 : 3;
        state().chaptersRead = chapters;
        if (savedBefore) SaveGameController::get()->save(SaveReason::kTimer);
        player.phone().enterBackground();
        EXPECT_TRUE(onDisk(chapters)) << "the system may end a process in the background at once";
        // The tasks refer to the latch of this round and end only once it opens, so it is opened
        // before the wait, and the wait comes before it goes out of scope.
        opened.count_down();
        ThreadController::get()->wait();
        returnToForeground();
    }
}

TEST_F(Lifecycle, LeavingInAnyFrameOfALaunchLosesNothing) {
    // Makes the season's money differ from the 50000 it begins with: 50000 - 123 = 49877 must come
    // back after every interruption, which a season begun afresh would not show.
    writeSave([](GameState& state) { beginSeason(state).updatePrizeMoney(-123); });
    std::set<State> statesLeft;
    // Each round leaves one frame later than the one before. The sweep ends after three rounds
    // that found the scene already made: if it first stands after 40 frames, rounds 40, 41 and 42
    // are the last.
    for (int frames = 0, sinceScene = 0; sinceScene < 3; ++frames) {
        SCOPED_TRACE(frames);
        beginLaunch();
        player.step(frames);
        // Noted before leaving, while the state that the launch had reached is still the current
        // one.
        statesLeft.insert(machine().getStateIndex());
        sinceScene += application().hasGameScene();
        enterBackground();
        returnToForeground();
        ASSERT_EQ(season().prizeMoney, 50000 - 123);
        // The next round launches from what this one saved, so a loss in one round cannot be
        // hidden by a fresh save.
        close();
    }
    // Guards the sweep itself: it must have left in six different states, or it would say little
    // about loading.
    EXPECT_THAT(statesLeft, SizeIs(6));
}

TEST_F(Lifecycle, LeavingInAnyFrameOfAReturnKeepsTheScene) {
    launchToMainScreen();
    const AutoManagedPtr<GameScene> scene = GameScene::get();
    // Ends after two rounds in which the return was already complete before the second leaving.
    // Round 5 marks the state with 5, so an older state brought back from round 4 would show.
    for (int frames = 0, finished = 0; finished < 2; ++frames) {
        SCOPED_TRACE(frames);
        state().chaptersRead = frames;
        enterBackground();
        player.phone().enterForeground();
        player.step(frames);
        finished += isGameRunning();
        enterBackground();
        returnToForeground();
        ASSERT_EQ(GameScene::get(), scene);
        ASSERT_EQ(state().chaptersRead, frames);
    }
}

// Holds a return half done: the server gives no answer, so the old scene stands while the game has
// not started again, and the player's progress changes after the exit save was made. The game must
// be in the background when the helper is called. A failed assertion in it leaves only the helper,
// not the test that called it.
class PlayDuringAReturn : public Lifecycle {
protected:
    void playWhileTheServerIsSilent() {
        server.beSilent();
        player.phone().enterForeground();
        player.wait(0.5f);
        ASSERT_TRUE(application().hasGameScene() && !application().isGameStarted());
        state().chaptersRead = 4;
    }
};

TEST_F(PlayDuringAReturn, SurvivesLeavingAgain) {
    launchToMainScreen();
    enterBackground();
    const std::string file = SaveGameController::get()->getSavegameFilename(false);
    // Taken after the exit save and before the play. The close must leave this time as it was, and
    // yet the next launch must show the four chapters.
    const auto editTime = std::filesystem::last_write_time(file);
    playWhileTheServerIsSilent();
    close();
    EXPECT_EQ(std::filesystem::last_write_time(file), editTime) << "or else it counts as tampered with";
    server.behave();
    launch();
    EXPECT_EQ(state().chaptersRead, 4);
}

TEST_F(PlayDuringAReturn, SurvivesALostConnection) {
    launchToMainScreen();
    enterBackground();
    playWhileTheServerIsSilent();
    server.goAway();
    player.waitForText("Try again", 120);
    // The server answers again before the tap, as the new try needs it.
    server.behave();
    player.tapText("Try again");
    finishLoading();
    EXPECT_EQ(state().chaptersRead, 4);
}

TEST_F(PlayDuringAReturn, NeverOutranksALaterGameFromAnotherDevice) {
    launchToMainScreen();
    enterBackground();
    // The save is given this game's own version, since one from a newer game would be refused with
    // a warning.
    playOnAnotherDevice(7, IosFunctions::getBundleVersion());
    // The other device's save is dated 1000 seconds ahead, so the play that follows comes about
    // 4000 seconds after it by the clock. It must lose all the same, as it went on from a game
    // that the server's save had already overtaken.
    player.clock().advance(5000);
    playWhileTheServerIsSilent();
    close();
    server.behave();
    launch();
    EXPECT_EQ(state().chaptersRead, 7);
}

TEST_F(Lifecycle, LeavingWhileTheStartUpPopupClosesAsksAgain) {
    beginLaunch();
    player.tapText("Ok");
    enterBackground();
    player.phone().enterForeground();
    player.step();
    // The closing popup must be gone in the first frame, so that the one waited for next is a new
    // question and not what is left of the old one.
    EXPECT_FALSE(player.sees("Mature Content"));
    player.waitForText("Mature Content");
    EXPECT_FALSE(state().maturePopupSeen);
    finishLoading();
}

TEST_F(Lifecycle, HardReloadsLeakNothingAndSaveNothing) {
    launchToMainScreen();
    const auto reloadAndCount = [&] {
        state().chaptersRead = 9;
        // Lets the wait below count only the push token request of this reload.
        server.forgetRequests();
        application().reloadGame();
        finishLoading();
        // The start queues the push token for the next batch, which goes out up to a few seconds later, as the
        // connection's own clock says; its request lives until the answer is handed on at the connection's next pass.
        player.waitUntil([&] { return server.count(Request::PushToken) == 1; });
        player.wait(1);
        return EngineRef::liveObjectCount();
    };
    // The count after the first reload is the measure, so objects made once and then kept do not
    // pass for a leak. One object left over by each reload would already fail at the second.
    const std::size_t afterTheFirst = reloadAndCount();
    for (int reload = 2; reload <= 20; ++reload) ASSERT_EQ(reloadAndCount(), afterTheFirst) << reload;
    EXPECT_EQ(state().chaptersRead, 0);
}

TEST_F(Lifecycle, AnEndedGameLeavesNothingOfItsOwn) {
    const std::size_t objects = EngineRef::liveObjectCount();
    launchToMainScreen();
    // The home screen draws the cast in their recoloured looks. A popup that waits its turn, as the cross-promotion
    // does behind a chapter's recap, has its video opened ahead.
    HudLayer::get()->showMenu(GenericPopup::create("Oops", "", "Ok", {}, "", {}, MenuDisplayMode::FullScreen,
                                                   GenericPopupTapOutsideAction::Ignore),
                              true);
    // Waits behind the popup above with its video open. The two assertions below make sure of
    // that, as without an open file the check after the kill would prove nothing.
    HudLayer::get()->showMenu(CrossPromoPopup::create(Sample::kSeason), true);
    player.wait(0.5f);
    ASSERT_FALSE(player.find<CrossPromoPopup>());
    ASSERT_THAT(openContentFiles(), Contains(EndsWith("crospromo_season1.mp4")));

    kill();
    EXPECT_EQ(EngineRef::liveObjectCount(), objects);
    EXPECT_THAT(openContentFiles(), IsEmpty());
}

TEST_F(Lifecycle, ConditionsOfOneFrameGiveOneReloadWhichIsHardIfAnyIs) {
    launchToMainScreen();
    GameReloadInstigator& instigator = *application().getReloadInstigator();
    instigator.addPeristentReloadCondition("soft", false);
    instigator.addSessionReloadCondition("hard", true);
    const NotificationLog log{kNotificationGameReload};

    for (int round = 1; round <= 2; ++round) {
        server.forgetRequests();
        // The hard condition comes first, so the soft one after it must not weaken the reload.
        post("hard");
        post("soft");
        player.step();
        finishLoading();
        EXPECT_EQ(server.count(Request::SessionInit), 1);
        // The log runs on over both rounds. The first adds the one notification of a hard reload;
        // in the second only the soft condition is left, which reloads without adding another.
        EXPECT_THAT(log.names(), SizeIs(1)) << "the session condition ends with the first reload";
    }
}

TEST_F(Lifecycle, EachFinishedStateMovesLoadingOneStepAndNothingFollowsTheLast) {
    launchToMainScreen();
    // Loading is over here, so a stray notification must not start a state.
    post(LoadingState::kFinishedNotification);
    EXPECT_FALSE(machine().getCurrentState());

    application().softReloadGame();
    application().softReloadGame();
    post(LoadingState::kFinishedNotification);
    // Two reloads in a row must act as one: a notification handled twice would have moved loading
    // further than this.
    EXPECT_EQ(machine().getStateIndex(), State::FirstCommunication);
    player.waitUntil([] { return !machine().getCurrentState(); });
    EXPECT_TRUE(application().isGameStarted());
    // The index stays at the last state even when there is no current one, so it does not tell by
    // itself whether loading is going on.
    EXPECT_EQ(machine().getStateIndex(), State::StartGame);
}

TEST_F(Lifecycle, AHardReloadInTheBackgroundWaitsForTheReturn) {
    launchToMainScreen();
    enterBackground();
    application().reloadGame();
    // The old scene goes at once, but no loading state may begin before the return.
    EXPECT_FALSE(application().hasGameScene() || machine().getCurrentState());
    returnToForeground();
}

TEST_F(Lifecycle, AnotherPlayerGetsTheirOwnGameAndTheFirstGetsTheirsBack) {
    launchToMainScreen([](GameState& state) { state.chaptersRead = 3; });
    const PalvexController::UserState first = java().getUser();
    const auto switchTo = [&](const PalvexController::UserState& user) {
        java().changeUser(user);
        // Waits for the old player's game to stop first, so that finishing the load is not
        // mistaken for the game that was still running.
        player.waitUntil([] { return !isGameRunning(); });
        finishLoading();
    };

    switchTo({.playerId = "p", .userId = "guest", .languageCode = "en"});
    EXPECT_EQ(state().chaptersRead, 0);
    switchTo(first);
    EXPECT_EQ(state().chaptersRead, 3);
}

TEST_F(Lifecycle, AChangeOfLanguageReloadsAndItsDownloadedTextsOutlastAReturn) {
    const std::string downloadedText = "Enjoying your stay?";
    launchToMainScreen();
    // This is the language already in use, so the game must go on without a reload.
    application().changeLanguageAndReloadGame("en");
    EXPECT_TRUE(isGameRunning());

    application().changeLanguageAndReloadGame("es");
    finishLoading();
    EXPECT_EQ(EngineSettingsStore::get().getStringForKey("previousLanguageSetInGame"), "en");
    const std::string spanish = translate(downloadedText);
    // Without this, the comparison after the return would also hold for a text left untranslated.
    EXPECT_NE(spanish, downloadedText);

    enterBackground();
    returnToForeground();
    EXPECT_EQ(translate(downloadedText), spanish);
    relaunch();
    EXPECT_EQ(translate("Try again"), "Reintentar");
}

TEST_F(Lifecycle, ALanguageThatTheGameLacksKeepsItsSceneAndRecordsOnAReturn) {
    launchToMainScreen([](GameState& state) { state.languageCode = "de"; });
    ASSERT_EQ(getUserLanguageCode(), "de");
    const AutoManagedPtr<GameScene> scene = GameScene::get();
    // A return that took the missing language for a change of language would load the records
    // again or replace the scene, and the log and the pointer show either.
    const NotificationLog log{GameProfile::kLoadedNotification};
    enterBackground();
    returnToForeground();
    EXPECT_EQ(GameScene::get(), scene);
    EXPECT_THAT(log.names(), IsEmpty());
}

TEST_F(Lifecycle, TheBackKeyAsksWhetherToQuit) {
    launchToMainScreen();
    player.pressBackKey();
    player.tapText("Quit");
    player.waitUntil([&] { return player.phone().hasQuit(); });
}

TEST_F(Lifecycle, TerminatingEndsTheDirectorAndDropsTheState) {
    launchToMainScreen();
    const NotificationLog log{kNotificationTerminating};
    // No frame is stepped after this call, so everything checked below must be done by the time it
    // returns.
    application().applicationWillTerminate();
    EXPECT_TRUE(player.phone().hasQuit());
    EXPECT_FALSE(GameState::get() || GameScene::get());
    EXPECT_THAT(log.names(), SizeIs(1));
}

}  // namespace
