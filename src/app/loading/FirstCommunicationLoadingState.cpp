/*
 * Opens the server session and waits for one of four notifications. An established session
 * finishes the state, while each refusal takes the game scene off the screen and shows an alert.
 * Of the alerts, the one about another device leads back into run, the one for a blocked user
 * exits the app, and the one for a required update has no action behind its button.
 */
#include "app/loading/FirstCommunicationLoadingState.h"

#include "app/GameApplication.h"
#include "backend/analytics/AnalyticsController.h"
#include "backend/client/OrbManager.h"
#include "backend/client/OrbNotifications.h"
#include "core/app/AppSettings.h"
#include "core/device/IosFunctions.h"

namespace {
constexpr int kPercentage = 5;
}  // namespace

void FirstCommunicationLoadingState::run() {
    setPercentageAndMessage(kPercentage, "Establishing server communication");
    observe(kNotificationMustUpdate, &FirstCommunicationLoadingState::showMustUpdateGameAlert);
    observe(kNotificationUserBlocked, &FirstCommunicationLoadingState::showUserBlockedAlert);
    observe(kNotificationOpenedOnAnotherDevice, &FirstCommunicationLoadingState::showGameOpenedOnAnotherDeviceAlert);
    observe(kNotificationSessionEstablished, &FirstCommunicationLoadingState::onFirstCommunicationDone);

    // The observers above are registered first, so an answer that comes during start is not
    // missed. A client that is already reconnecting is not started again; its outcome reaches the
    // same observers.
    OrbManager& client = *OrbManager::get();
    if (!client.isReconnecting()) client.start(false);
}

void FirstCommunicationLoadingState::showMustUpdateGameAlert() {
    application().popGameScene();
    showAlert("Oops", "You must update your game to continue playing!", {"Ok", nullptr});
}

void FirstCommunicationLoadingState::showUserBlockedAlert() {
    application().popGameScene();
    showAlert("Corrupted save game",
              "There is an issue with your save data, so the game is unable to load. For further assistance, please "
              "contact Customer Support at " +
                  AppSettings::get().helpAddress,
              {"Ok", IosFunctions::exitApp});
}

void FirstCommunicationLoadingState::showGameOpenedOnAnotherDeviceAlert() {
    application().popGameScene();
    // Kept in a variable because the same text goes to the alert and to analytics.
    const std::string text =
        "You’re playing Marvane 2 on another device. Please force close the game on your other device to continue "
        "playing here. For more help, please contact " +
        AppSettings::get().helpAddress;
    showAlert("Oops", text, {"Okay", [this] { run(); }});
    AnalyticsController::popUpShown("CrossPlay", text, "");
}
