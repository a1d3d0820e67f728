/*
 * Drives the director frame by frame and checks in which order scenes enter and leave, scheduled
 * work runs and time is counted. Most checks go through one shared log: callbacks append short
 * words to it, and the test compares the whole text, so a missing, extra or misplaced call shows.
 * Scene changes are requested first and carried out later, by a frame or by setNextScene, so the
 * tests step the director before they look. The rest covers the application's foreground changes,
 * the mapping of a framebuffer to the world, and the return of freed heap pages to the system.
 */
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/scene/EngineApplication.h"
#include "support/NotificationLog.h"
#include "support/SceneTest.h"

namespace {

struct Director : SceneTest {
    // Makes a scene that writes +name to the log on entering and -name on leaving, so a scene
    // change reads as one string such as "-game+loading".
    EngineScene* sceneNamed(const std::string& name) {
        auto* result = createObjectFunction<Reporting<EngineScene>>();
        result->entering = logs("+" + name);
        result->leaving = logs("-" + name);
        return result;
    }
};

// Holds a reference to the log, which must outlive the delegate. The time step is cut to four
// characters: 0.5 becomes "0.500000" and then "0.50".
struct LoggingDelegate : ThreadingDelegate {
    explicit LoggingDelegate(std::string& log) : log(log) {}
    void glThreadLoop(float dt) override { log += "loop " + std::to_string(dt).substr(0, 4) + " "; }

    std::string& log;
};

// Counts both kinds of change in one number, so a full trip to the background and back adds 2.
struct CountingApplication : EngineApplication {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++changes; }
    void applicationWillEnterForeground() override { ++changes; }

    int changes = 0;
};

}  // namespace

TEST_F(Director, RunsTheThreadingLoopAfterTheSchedulesAndAlsoWhilePaused) {
    director.setThreadingDelegate(std::make_shared<LoggingDelegate>(log));
    scene->schedule("tick", logs("tick "));
    frame(0.5f);
    director.pause();
    frame(0.25f);
    director.setThreadingDelegate(nullptr);
    // The director is still paused and the delegate is gone, so this frame adds nothing to the
    // log.
    frame(0.5f);
    EXPECT_EQ(log, "tick loop 0.50 loop 0.25 ");
}

TEST_F(Director, DoesNotMakeUpForTheTimeItWasStopped) {
    ManualClock clock;
    std::vector<float> frames;
    scene->schedule("tick", [&](float dt) { frames.push_back(dt); });
    const auto loopAfter = [&](double seconds) {
        clock.advance(seconds);
        director.mainLoop(FrameMode::UpdateOnly);
    };

    // The first loop has no earlier one to measure from, so it reports 0 and not 5.
    loopAfter(5);
    loopAfter(0.5);
    director.stopAnimation();
    // While stopped, the loop calls no schedule, so these 100 seconds leave no entry in frames.
    loopAfter(100);
    EXPECT_FALSE(director.isPaused());
    director.startAnimation();
    // The first loop after the restart counts as a first loop again: it reports 0, and the next
    // one reports its own 0.25.
    loopAfter(100);
    loopAfter(0.25);
    EXPECT_THAT(frames, testing::ElementsAre(0, 0.5f, 0, 0.25f));
}

TEST_F(Director, BothScenesRunDuringACrossFadeAndTheCoveredOneKeepsItsWork) {
    EngineScene* loading = sceneNamed("loading");
    loading->schedule("tick", [](float) {});
    director.runWithScene(loading);
    director.setNextScene();

    director.pushScene(sceneNamed("game"), 0.5f);
    EXPECT_TRUE(director.isTransitionRunning());
    frame();
    frame(0.25f);
    // Both scenes have entered and neither has left, as only half of the 0.5 second fade has
    // passed.
    EXPECT_EQ(takeLog(), "+loading+game");
    frame(0.25f);
    EXPECT_EQ(takeLog(), "-loading");
    EXPECT_FALSE(director.isTransitionRunning());

    director.popToRootScene();
    director.setNextScene();
    EXPECT_EQ(takeLog(), "-game+loading");
    // Being covered made the scene leave but did not clean it up, so its schedule is still there
    // on its return.
    EXPECT_TRUE(loading->isScheduled("tick"));
}

TEST_F(Director, PopsToTheRootInTheMiddleOfACrossFade) {
    // The pointer keeps the scene alive after it is popped, so that its schedules can still be
    // asked for at the end.
    const AutoManagedPtr<EngineScene> game = sceneNamed("game");
    game->schedule("tick", [](float) {});
    director.pushScene(game, 0.5f);
    frame();

    director.popToRootScene();
    director.setNextScene();
    EXPECT_FALSE(director.isTransitionRunning());
    // This step is longer than the whole fade. Anything left over from the broken-off transition
    // would make a scene enter or leave a second time here.
    frame(1);
    EXPECT_EQ(log, "+game-game");
    EXPECT_EQ(director.getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_FALSE(game->isScheduled("tick"));
}

TEST_F(Director, EndsWithTheNextLoopEvenWhileStopped) {
    add<ReportingNode>()->leaving = logs("left");
    director.stopAnimation();
    director.end();
    // The call of end only asks for the ending; the scene leaves in the next mainLoop, which must
    // do this although the animation is stopped.
    EXPECT_EQ(log, "");
    director.mainLoop();
    EXPECT_EQ(log, "left");
    EXPECT_TRUE(director.hasEnded());
    EXPECT_EQ(director.getRunningScene(), nullptr);
}

TEST_F(Director, WorkHeldForTheFirstPictureRunsInTheFrameAfterItAndLaterWorkAtOnce) {
    // Nothing is held yet, so this runs at once and stands before the first tick.
    director.runAfterFirstPicture(logs("unheld "));
    director.holdUntilFirstPicture();
    director.runAfterFirstPicture(logs("a "));
    director.runAfterFirstPicture(logs("b "));
    scene->schedule("tick", logs("tick "));
    frame();
    // The frame that draws the first picture does not run the held work. It runs at the start of
    // the next frame, in the order it was added and before the schedules.
    EXPECT_EQ(takeLog(), "unheld tick ");
    frame();
    EXPECT_EQ(takeLog(), "a b tick ");
    director.runAfterFirstPicture(logs("late "));
    EXPECT_EQ(takeLog(), "late ");

    // After a reset nothing is held any longer, and what was held is dropped.
    director.holdUntilFirstPicture();
    director.runAfterFirstPicture(logs("dropped "));
    director.reset();
    director.runAfterFirstPicture(logs("free "));
    frame();
    frame();
    EXPECT_EQ(takeLog(), "free ");
}

TEST_F(Director, TheApplicationAnnouncesEachReturnOnce) {
    const NotificationLog posts({kNotificationComeToForeground});
    CountingApplication application;
    // The application is in the foreground already, so this must neither count nor post. The same
    // goes for the second enterBackground, which leaves two changes and one notification.
    application.enterForeground();
    application.enterBackground();
    application.enterBackground();
    application.enterForeground();
    EXPECT_EQ(application.changes, 2);
    EXPECT_EQ(posts.names().size(), 1u);
}

TEST(GLView, CentresTheGameInAWiderFramebuffer) {
    EngineGLView view("title", {100, 200});
    view.setFrameSize({300, 400});
    // The 100 x 200 game fits 300 x 400 at the smaller of the scales 3 and 2. At scale 2 it is 200
    // wide, which leaves (300 - 200) / 2 = 50 on either side.
    EXPECT_EQ(view.getViewport(), EngineRect(50, 0, 200, 400));
    EXPECT_THAT(view.convertToWorld({50, 0}), IsAt(0, 200));
    // Screen y counts downwards and world y upwards: (250 - 50) / 2 = 100 and 200 - 300 / 2 = 50.
    EXPECT_THAT(view.convertToWorld({250, 300}), IsAt(100, 50));
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
namespace {

// Reads the process's resident memory from the VmRSS line, where stol stops at the blank after the
// number. Without that line the result is 0, and the comparison in the test below then fails
// rather than passes.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return 0;
}

}  // namespace

/// Small blocks live in the heap, and one kept after them stops the heap from shrinking at its top, as the blocks of
/// a place that has gone lie among those of the screens that stay.
struct FreeBlocksInTheHeap {
    static constexpr std::size_t kBlockBytes = 4096;
    static constexpr std::size_t kBlocks = 8192;
    // 4096 * 8192 / 1024 = 32768 kilobytes.
    static constexpr long kKilobytes = kBlockBytes * kBlocks / 1024;

    FreeBlocksInTheHeap() {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (std::size_t index = 0; index < kBlocks; ++index) {
            blocks.push_back(std::make_unique<char[]>(kBlockBytes));
            // Writing to a block makes its pages resident; memory that is merely allocated may not
            // count yet.
            std::memset(blocks.back().get(), 1, kBlockBytes);
        }
        kept = std::make_unique<char[]>(kBlockBytes);
        // Measured while the blocks still exist. They are freed when the constructor returns,
        // whereas kept, allocated after them, stays for the life of the object.
        residentBefore = residentKilobytes();
    }

    std::unique_ptr<char[]> kept;
    long residentBefore = 0;
};

TEST_F(Director, ReleasingUnusedTexturesGivesTheHeapsFreePagesBack) {
    // Has to live to the end of the test, since kept is what holds the top of the heap in place.
    const FreeBlocksInTheHeap free;
    director.releaseUnusedCachedTextures();
    // Half of the 32768 kilobytes is enough to pass, which leaves room for other memory that comes
    // and goes.
    EXPECT_LT(residentKilobytes(), free.residentBefore - FreeBlocksInTheHeap::kKilobytes / 2);
}
#endif
