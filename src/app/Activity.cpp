/*
 * Stores what the activity reports in flags at once, and passes on what concerns the game through
 * onGLThread or withApplication. onGLThread runs the work in place before the launch or when
 * already on the GL thread, and queues it otherwise. withApplication drops its work when there is
 * no application yet. GameApplication reads the flags later, as applicationWillEnterForeground
 * does with onResumeCalled.
 */
#include "app/Activity.h"

#include "app/GameApplication.h"
#include "app/LifecycleNotifications.h"
#include "core/app/AppNotifications.h"
#include "core/device/IosFunctions.h"
#include "core/threads/ThreadController.h"
#include "menus/popups/NotificationController.h"
#include "model/save/SaveGameController.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/scene/EngineDirector.h"

namespace {

constexpr float kBackgroundTickSeconds = 0.01f;

std::atomic<bool> hasResumedBefore = false;
// Has no lock: after the launch it is written in a GL job, so reading it from another thread would
// race with that job.
std::string pushRegistrationId;

/// Before the launch there is no GL thread to hand the work to, and no game that it could disturb.
void onGLThread(ThreadController::Work work) {
    const GameApplication* application = GameApplication::get();
    if (!application || application->isOnGLThread()) return work();
    runOnGLThread(std::move(work));
}

/// The same for work that has no meaning before the launch.
void withApplication(std::function<void(GameApplication&)> work) {
    if (GameApplication* application = GameApplication::get()) {
        onGLThread([application, work = std::move(work)] { work(*application); });
    }
}

void post(const char* name, EngineRef* object = nullptr) {
    EngineNotificationCenter::get().postNotification(name, object);
}

}  // namespace

void Activity::blockGLResume(bool block) {
    GameApplication::blockGLResume = block;
}

void Activity::onCreateCalled() {
    GameApplication::onCreateCalled = true;
}

void Activity::onResumeCalled() {
    // exchange gives back the old value, so the first call stores false and the second one true.
    // applicationWillEnterForeground sets the flag to false again when it acts on it.
    GameApplication::onResumeCalled = hasResumedBefore.exchange(true);
}

void Activity::onStopCalled() {
    withApplication([](GameApplication& application) {
        // Without a game scene, as during the first loading, there is no play to save.
        if (!application.hasGameScene()) return;
        SaveGameController& saves = *SaveGameController::get();
        saves.save(SaveReason::kAndroidOnStop);
        // Once stopped, the process may be ended at any moment.
        saves.finishWriting();
    });
}

void Activity::onDestroyCalled() {
    withApplication([](GameApplication& application) {
        application.pauseOpenStory();
        EngineDirector::get().stopAnimation();
        EngineDirector::get().end();
    });
}

void Activity::onWindowFocusChangedCalled(bool hasFocus) {
    if (!hasFocus) withApplication([](GameApplication&) { post(kNotificationFocusLost); });
}

void Activity::androidTrimMemory() {
    withApplication([](GameApplication&) { EngineDirector::get().purgeCachedData(); });
}

void Activity::setApplicatonOffline(int offline) {
    // Storing and comparing are one step, so two threads that report the same change post it once.
    // From the initial 1, another 1 ends here, while a 0 is stored and posted. Before the launch
    // the value is stored all the same, and only the notification is dropped.
    if (GameApplication::offline.exchange(offline) == offline) return;
    withApplication([](GameApplication&) { post(kNotificationOfflineStatusChanged); });
}

void Activity::backgroundUpdateFunctions() {
    // Called on the activity's own thread, because backgroundUpdate queues its tick for the GL
    // thread itself.
    if (GameApplication* application = GameApplication::get()) application->backgroundUpdate(kBackgroundTickSeconds);
}

void Activity::setPushRegistrationId(std::string id) {
    onGLThread([id = std::move(id)] {
        // Stored before the post, so an observer that calls getPushRegistrationId already gets the
        // new id.
        pushRegistrationId = id;
        post(kNotificationPushTokenReceived, makeManaged<EngineString>(id));
    });
}

const std::string& Activity::getPushRegistrationId() {
    return pushRegistrationId;
}

// These two set the flag at once, because going to the background drops the jobs that wait.

void Activity::updateNotificationStatus(bool enabled) {
    NotificationController::setNotificationsEnabled(enabled);
    onGLThread([] { post(NotificationController::kPermissionsCheckedNotification); });
}

void Activity::notificationPopupInteracted(bool granted) {
    NotificationController::setNotificationsEnabled(granted);
    EngineSettingsStore::get().setBoolForKey(IosFunctions::kDidShowNotificationOptInKey, true);
    onGLThread([] { post(kNotificationAuthorizationFinished); });
}

void Activity::reset() {
    hasResumedBefore = false;
    pushRegistrationId.clear();
    GameApplication::blockGLResume = false;
    GameApplication::onCreateCalled = false;
    // True, as at the start of a process, so that the first applicationWillEnterForeground after a
    // launch acts even if no resume has been reported.
    GameApplication::onResumeCalled = true;
    GameApplication::offline = 1;
    NotificationController::setNotificationsEnabled(true);
    NotificationController::setToken({});
}
