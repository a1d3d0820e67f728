/*
 * Runs the whole game while a virtual machine calls the library's exports, mostly from a second
 * thread as the activity would. Nearly every test has the same shape: call an export, check that
 * nothing has happened yet, step the player and check the effect, because the work is queued for
 * the GL thread. The exceptions are simple flags, calls made on the GL thread itself and the
 * server's time, which take effect or answer at once.
 */
#include <thread>

#include "app/Activity.h"
#include "app/LifecycleNotifications.h"
#include "backend/downloads/DownloaderController.h"
#include "core/app/AppNotifications.h"
#include "core/app/BackgroundTaskController.h"
#include "core/device/IosFunctions.h"
#include "core/device/JavaClasses.h"
#include "core/time/OrbTime.h"
#include "jvm/JvmTest.h"
#include "menus/popups/NotificationController.h"
#include "model/save/SaveGameController.h"
#include "platform/base/EngineBoxes.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/render/EngineTextureCache.h"
#include "support/GameTest.h"
#include "support/NotificationLog.h"

using namespace testing;

namespace {

/// The running game, with the desktop answering its calls, while a real virtual machine calls its exports.
class GameExports : public GameTest {
protected:
    void SetUp() override {
        // Skipping leaves SetUp before the launch, and the test body does not run either.
        if (!JvmTest::machine()) GTEST_SKIP() << "A JVM does not run under the sanitizers";
        launchToMainScreen();
    }

    // The Java signature is built from the types of the arguments, so they must match the export
    // exactly: text has to be a std::string and not a literal. A method that is not found fails
    // the test and gives an empty value.
    template <class Result = void, class... Arguments>
    static JavaValue callNative(const char* className, const char* name, Arguments... arguments) {
        const std::array<JavaValue, sizeof...(Arguments)> values{arguments...};
        const auto result = JvmTest::machine()->call(JavaMethod<Result(Arguments...)>{className, name}, values);
        EXPECT_TRUE(result) << name << " was not found";
        return result.value_or(JavaValue());
    }

    /// As the activity does, on a thread that is not the game's.
    template <class... Arguments>
    static void callFromUiThread(const char* name, Arguments... arguments) {
        // Joins before returning, so the export has finished by then and only work queued for the
        // game's thread is still open.
        std::thread([&] { callNative(JavaActivity::kClassName, name, arguments...); }).join();
    }
};

TEST_F(GameExports, TheActivitysFlagsAreSetAtOnce) {
    // Cleared first, so that the export has something to change.
    GameApplication::onCreateCalled = false;
    ASSERT_FALSE(GameApplication::onResumeCalled) << "the first resume does not count";
    callFromUiThread("onCreateCalled");
    callFromUiThread("onResumeCalled");
    callFromUiThread("blockGLResume", true);
    EXPECT_TRUE(GameApplication::onCreateCalled && GameApplication::onResumeCalled && GameApplication::blockGLResume);
}

TEST_F(GameExports, TheActivitysNewsIsPostedOnTheGLThread) {
    const NotificationLog log{kNotificationOfflineStatusChanged, kNotificationFocusLost,
                              NotificationController::kPermissionsCheckedNotification,
                              kNotificationAuthorizationFinished, kNotificationPushTokenReceived};
    // Two equal reports give only one notification, since the second changes nothing.
    callFromUiThread("setApplicatonOffline", 0);
    callFromUiThread("setApplicatonOffline", 0);
    // Only the loss of focus is expected in the log, not the gain.
    callFromUiThread("onWindowFocusChangedCalled", true);
    callFromUiThread("onWindowFocusChangedCalled", false);
    callFromUiThread("updateNotificationStatus", false);
    // This setting changes at once, without a frame. The answer to the popup turns it on again
    // below, after the step.
    EXPECT_FALSE(NotificationController::areNotificationsEnabled());
    callFromUiThread("notificationPopupInteracted", true);
    callFromUiThread("setPushRegistrationId", std::string("id🌴"));
    EXPECT_THAT(log.names(), IsEmpty());

    player.step();
    // The order is that of the calls, so the queue must run first in, first out.
    EXPECT_THAT(log.names(), ElementsAre(kNotificationOfflineStatusChanged, kNotificationFocusLost,
                                         NotificationController::kPermissionsCheckedNotification,
                                         kNotificationAuthorizationFinished, kNotificationPushTokenReceived));
    EXPECT_EQ(log.lastObject<EngineString>()->getString(), "id🌴");
    EXPECT_EQ(Activity::getPushRegistrationId(), "id🌴");
    EXPECT_TRUE(NotificationController::areNotificationsEnabled());
    EXPECT_TRUE(EngineSettingsStore::get().getBoolForKey(IosFunctions::kDidShowNotificationOptInKey));
}

TEST_F(GameExports, StoppingSavesOnTheGLThreadAndAtOnceWhenCalledThere) {
    // Reads the stored save and not the live state, so it shows what has really been written.
    const auto saved = [] { return SaveGameController::get()->loadLocalSaveGameInfo().value().data; };
    state().chaptersRead = 4;
    callFromUiThread("onStopCalled");
    // The stored save still has 0 although the state says 4: the other thread has only queued the
    // saving.
    EXPECT_THAT(saved(), HasSubstr(R"("chaptersRead":0)"));
    player.step();
    EXPECT_THAT(saved(), HasSubstr(R"("chaptersRead":4)"));

    state().chaptersRead = 5;
    // Called on the game's own thread, the save is written before the call returns, with no step
    // between.
    callNative(JavaActivity::kClassName, "onStopCalled");
    EXPECT_THAT(saved(), HasSubstr(R"("chaptersRead":5)"));
}

TEST_F(GameExports, TrimmingAndDestroyingReachTheDirector) {
    // A picture that the cache holds and nothing shows.
    ASSERT_TRUE(EngineTextureCache::get().addImage("tutorial_52014.png"));
    player.step();
    // Counted after a step, so that objects which live for one frame only have gone and do not
    // blur the comparison.
    const std::size_t objects = EngineRef::liveObjectCount();
    callFromUiThread("androidTrimMemory");
    // Nothing may be freed on the calling thread.
    EXPECT_EQ(EngineRef::liveObjectCount(), objects);
    player.step();
    // Asks only for fewer objects, since trimming may free more than this one picture.
    EXPECT_LT(EngineRef::liveObjectCount(), objects) << "the unused picture at least has gone";
    EXPECT_EQ(EngineTextureCache::get().getTextureForKey("tutorial_52014.png"), nullptr);

    callFromUiThread("onDestroyCalled");
    // The director keeps running after the call and ends only in the frames that follow.
    EXPECT_TRUE(EngineDirector::get().isAnimating());
    player.step(2);
    EXPECT_TRUE(player.phone().hasQuit());
}

TEST_F(GameExports, TheBackgroundTickIsPassedOnOnlyWhileATaskIsOpen) {
    const NotificationLog log{kNotificationBackgroundTick};
    // In the first round no task is open, so the tick is dropped. The task starts at the end of
    // that round, so the second tick is passed on, but only in its step, which is why the log is
    // still empty just before. That leaves one entry in all.
    for (int tick = 0; tick < 2; ++tick) {
        callNative("com/palvex/KVL/Marvane2/OpenGlWork", "backgroundUpdateFunctions");
        EXPECT_THAT(log.names(), IsEmpty());
        player.step();
        BackgroundTaskController::get()->startBackgroundTask();
    }
    ASSERT_THAT(log.names(), SizeIs(1));
    EXPECT_FLOAT_EQ(log.lastObject<EngineFloat>()->getValue(), 0.01f);
}

TEST_F(GameExports, TheDownloadersReportsRetryAndAnnounce) {
    using Text = std::string;
    const NotificationLog log{kNotificationFileDownloaded};
    java().accept(JavaFileDownloader::downloadFromURL);
    // The test plays the downloader from here on: it sends the reports by hand, with the same
    // address, folder, name and digest.
    DownloaderController::get()->addFileToVeskDownload("url", "folder/", "é.png", "sum");

    // The failure reports retry 0, and the file is asked for again with retry 1.
    callNative(JavaFileDownloader::kClassName, "onDownloadFailed", Text("url"), Text("folder/"), Text("é.png"),
               Text("sum"), 0);
    EXPECT_THAT(java().calls(JavaFileDownloader::downloadFromURL).back(),
                FieldsAre("url", "folder/", "é.png", "sum", 1));

    // A success names only the file and its digest, which must be enough to find the download.
    callNative(JavaFileDownloader::kClassName, "onDownloadSuccess", Text("é.png"), Text("sum"));
    ASSERT_THAT(log.names(), SizeIs(1));
    EXPECT_EQ(log.lastObject<EngineString>()->getString(), "é.png");
}

TEST_F(GameExports, TheDownloaderSaysWhyAFileCouldNotBeKept) {
    using Text = std::string;
    const NotificationLog log{kNotificationFileDownloadDismissed};
    java().accept(JavaFileDownloader::downloadFromURL);
    DownloaderController::get()->addFileToVeskDownload("url", "folder/", "a.plist", "sum");
    // Reports with retry 2, at which the file is given up and not asked for again. The extra
    // arguments change the Java signature: onDownloadNotStored takes a reason, onDownloadFailed
    // takes none. Without a logged file it returns Written, which matches none of the expectations
    // below.
    const auto whyGivenUp = [&](const char* report, auto... why) {
        callNative(JavaFileDownloader::kClassName, report, Text("url"), Text("folder/"), Text("a.plist"), Text("sum"),
                   2, why...);
        const DismissedFile* file = log.lastObject<DismissedFile>();
        EXPECT_NE(file, nullptr) << report;
        return file ? file->notStored : WriteOutcome::Written;
    };

    EXPECT_EQ(whyGivenUp("onDownloadNotStored", 1), WriteOutcome::NoRoom);
    EXPECT_EQ(whyGivenUp("onDownloadNotStored", 2), WriteOutcome::NoPermission);
    // A reason code without a meaning of its own counts as a general failure.
    EXPECT_EQ(whyGivenUp("onDownloadNotStored", 7), WriteOutcome::Failed);
    // Nothing was there to be stored, so the outcome stays empty and is not a write error.
    EXPECT_EQ(whyGivenUp("onDownloadFailed"), std::nullopt) << "the file did not arrive";
    // The same object also reads as plain text, so a listener that wants only the name can treat
    // it as a string.
    EXPECT_EQ(log.lastObject<EngineString>()->getString(), "a.plist");
}

TEST_F(GameExports, AnalyticsGetsTheServersTimeOnAnyThread) {
    // Set 500 ahead of the local time, so an answer taken from the device's clock would fail.
    const double serverTime = OrbTime::currentTimeLocal() + 500;
    OrbTime::updateServerTime(serverTime);
    JavaValue time;
    std::thread([&] {
        // The result type has to be named, as it is part of the signature and cannot be deduced
        // from the arguments.
        time = callNative<double>("org/orvello/marvane/DeltaDNAManager", "getCurrentTimeServer");
    }).join();
    // The get throws if the export gave back anything but a double.
    EXPECT_DOUBLE_EQ(std::get<double>(time), serverTime);
}

}  // namespace
