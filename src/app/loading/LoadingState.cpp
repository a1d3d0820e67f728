/*
 * Holds what the loading states share: a deferred start, progress, the end, and the ways to give
 * up. Giving up sets a flag, drops the observers, returns to the loading screen and offers a
 * reload; after that finish() stays silent, so the scene does not move on. Dismissal is separate:
 * it expires the token that wrapped callbacks check before they act.
 */
#include "app/loading/LoadingState.h"

#include "app/GameApplication.h"
#include "backend/client/OrbNotifications.h"
#include "backend/downloads/DownloaderController.h"
#include "core/alerts/NativeAlertHandler.h"
#include "core/alerts/StorageAlerts.h"
#include "core/app/AppSettings.h"
#include "core/threads/ThreadController.h"
#include "platform/scene/EngineDirector.h"

namespace {
constexpr double kTransitionPollSeconds = 0.5;
}  // namespace

LoadingState::LoadingState() {
    observe(kNotificationConnectionLost, &LoadingState::connectionLost);
}

void LoadingState::runInNextFrame() {
    runOnGLThread(whileCurrent([this] {
        // The connection may be lost between the constructor, which already observes it, and this
        // job.
        if (!hasGivenUp) run();
    }));
}

void LoadingState::dismiss() {
    // Dropping the sole owner makes isCurrent expire, which turns callbacks from whileCurrent into
    // no-ops.
    tenure.reset();
    stopObservingEverything();
}

GameApplication& LoadingState::application() {
    return *GameApplication::get();
}

bool LoadingState::isGameRunning() {
    return application().hasGameScene();
}

void LoadingState::finish() {
    // Jobs that were under way when the state gave up must not carry loading on behind its alert.
    if (hasGivenUp) return;
    EngineNotificationCenter::get().postNotification(kFinishedNotification);
}

void LoadingState::setPercentageAndMessage(int newPercentage, const std::string& newMessage) {
    // After 40, a call with 25 leaves 40 in place, though its message still replaces the old one.
    percentage = std::max(percentage, newPercentage);
    message = newMessage;
    EngineNotificationCenter::get().postNotification(kProgressNotification);
}

void LoadingState::showAlert(const std::string& title, const std::string& text, NativeAlertButton button) {
    if (button.callback) button.callback = whileCurrent(std::move(button.callback));
    NativeAlertHandler::get()->show({title, text, {std::move(button)}, isCurrent});
}

void LoadingState::connectionLost() {
    giveUp();
    if (EngineDirector::get().isTransitionRunning()) {
        // An alert waits for the transition's end, checked every half second. Giving up again on
        // each round does no harm to the flag or the observers, which are already gone.
        runWithDelay(whileCurrent([this] { connectionLost(); }), kTransitionPollSeconds);
        return;
    }
    offerReload(
        "There was a problem connecting to our servers. Please ensure you are using a stable connection. If you "
        "continue to encounter this issue, please reach out to Customer Support at " +
        AppSettings::get().helpAddress);
}

void LoadingState::failVerification() {
    giveUp();
    offerReload(DownloaderController::getVerificationFailedText());
}

void LoadingState::failStoring(WriteOutcome why) {
    giveUp();
    const NativeAlert alert = StorageAlerts::updateNotStored(why);
    showAlert(alert.title, alert.text, {alert.buttons.front().text, [] { application().reloadGame(); }});
}

void LoadingState::giveUp() {
    hasGivenUp = true;
    stopObservingEverything();
    application().popGameScene();
}

void LoadingState::offerReload(const std::string& problem) {
    showAlert("Oops!", problem, {"Try again", [] { application().reloadGame(); }});
}
