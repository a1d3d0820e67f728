/*
 * Puts the questions that come before the game into a queue and asks them one at a time. Each
 * question ends in `triggerNextAlert`, which schedules the next entry or, once the queue is empty,
 * goes on to `startGame`. Control therefore passes through callbacks, and a question that is
 * waiting for its answer holds up all that follow it.
 */
#include "app/loading/StartGameLoadingState.h"

#include "app/GameApplication.h"
#include "app/LifecycleNotifications.h"
#include "app/loading/LoadingScene.h"
#include "app/notifications/NotificationHandler.h"
#include "core/device/IosFunctions.h"
#include "core/threads/ThreadController.h"
#include "model/state/GameState.h"
#include "ui/popups/GenericPopup.h"

namespace {

enum Percentage { kAsking = 95, kStarting = 100 };

constexpr double kSecondsBetweenAlerts = 0.1;
constexpr const char* kAlertJobTag = "startGameAlert";
constexpr int kMaturePopupTag = 65412355;
/// Long enough for the popup to close.
constexpr double kMaturePopupClosingSeconds = 0.34;

}  // namespace

void StartGameLoadingState::run() {
    if (isGameRunning()) return finish();
    showStartGameAlertsIfNeeded();
}

// The order of the pushes is the order of asking: the notification question comes first, and the
// popup joins the queue only while the game state has not marked it as seen.
void StartGameLoadingState::showStartGameAlertsIfNeeded() {
    setPercentageAndMessage(kAsking, "Showing start game alerts");
    alertQueue.push(&StartGameLoadingState::showNotificationOptInAlert);
    if (!GameState::get()->maturePopupSeen) alertQueue.push(&StartGameLoadingState::showMatureContentPopup);
    triggerNextAlert();
}

void StartGameLoadingState::triggerNextAlert() {
    if (alertQueue.empty()) return runOnGLThread(whileCurrent([this] { startGame(); }));

    // `bind_front` copies the member pointer out of the queue, so the entry can be popped while
    // its job still waits.
    runWithDelay(whileCurrent(std::bind_front(alertQueue.front(), this)), kSecondsBetweenAlerts, kAlertJobTag);
    alertQueue.pop();
}

void StartGameLoadingState::showNotificationOptInAlert() {
    // On false there is no report to wait for, so the queue moves on at once. Otherwise it rests
    // until the notification arrives.
    if (!IosFunctions::checkForNotificationAuthorization()) return triggerNextAlert();
    observe(kNotificationAuthorizationFinished, &StartGameLoadingState::onAuthorizationFinished);
}

void StartGameLoadingState::onAuthorizationFinished() {
    // A second report must not answer the next question too.
    stopObserving(kNotificationAuthorizationFinished);
    triggerNextAlert();
}

void StartGameLoadingState::showMatureContentPopup() {
    const auto goOn = whileCurrent([this] {
        // Set only once the player has pressed Ok and the popup has had time to close, so a state
        // dismissed before then leaves the question to be asked again.
        GameState::get()->maturePopupSeen = true;
        triggerNextAlert();
    });
    GenericPopup* popup = GenericPopup::create(
        "Mature Content", "This game contains mature content. Player discretion is advised.", "Ok",
        [goOn] { runWithDelay(goOn, kMaturePopupClosingSeconds); }, "", nullptr, MenuDisplayMode::FullScreen,
        GenericPopupTapOutsideAction::Ignore);
    if (popup) application().getLoadingScene()->addChild(popup, 0, kMaturePopupTag);
}

void StartGameLoadingState::startGame() {
    if (isGivenUp()) return;

    setPercentageAndMessage(kStarting, "Starting the game");
    NotificationHandler::cancelAllNotifications();
    runOnGLThread([] { application().startGame(); });
    finish();
}

// Both ways out of `run` pass through here, so a reload that kept its game scene marks the game as
// started too.
void StartGameLoadingState::finish() {
    application().setGameStarted(true);
    LoadingState::finish();
}

void StartGameLoadingState::dismiss() {
    LoadingState::dismiss();
    // The popup is a child of the loading scene and not of this state, so it has to be taken down
    // by its tag.
    application().getLoadingScene()->removeChildByTag(kMaturePopupTag);
    cancelJobsWithTag(kAlertJobTag);
}
