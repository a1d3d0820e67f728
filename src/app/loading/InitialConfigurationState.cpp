/*
 * Finds out which player is logged in and points the game at that player's folders and language
 * before loading goes on. The first step asks the publisher and returns; the answer arrives as a
 * notification, and both handlers lead to onUserAuthenticated, which sets the id, the folders and
 * the texts and then ends the state. A changed user also takes the game scene down and marks the
 * state in memory for a download check.
 */
#include "app/loading/InitialConfigurationState.h"

#include "app/GameApplication.h"
#include "app/GameReloadInstigator.h"
#include "core/app/AppNotifications.h"
#include "core/crypto/Digests.h"
#include "core/device/UserLocale.h"
#include "core/identity/OrbDataManager.h"
#include "core/publisher/PalvexController.h"
#include "model/localization/LocalizationController.h"
#include "model/state/GameState.h"

namespace {
constexpr int kPercentage = 2;
}  // namespace

void InitialConfigurationState::run() {
    application().getReloadInstigator()->addPeristentReloadCondition(kNotificationGameResumed, false);
    setPercentageAndMessage(kPercentage, "Initial configuration");
    authenticateUser();
}

void InitialConfigurationState::authenticateUser() {
    observe(PalvexController::kUserStateChangedNotification, &InitialConfigurationState::onUserChanged);
    observe(PalvexController::kUserAlreadyLoggedInNotification, &InitialConfigurationState::onUserAuthenticated);
    // The observers are in place before the check starts, so an answer given during the call is
    // not missed.
    if (!PalvexController::palvexUIVisible) PalvexController::checkUserAuth();
}

void InitialConfigurationState::onUserChanged() {
    application().popGameScene();
    if (GameState* state = GameState::get()) state->needsDownloadCheck = true;
    onUserAuthenticated();
}

void InitialConfigurationState::onUserAuthenticated() {
    application().getReloadInstigator()->addPeristentReloadCondition(PalvexController::kUserStateChangedNotification,
                                                                     true);
    configurePathsAndDirs();
    LocalizationController::get()->applyUILocalization(getUserLanguageCode());
    finish();
}

void InitialConfigurationState::configurePathsAndDirs() {
    setUdid();
    // On false nothing below runs: a running game keeps its scene and its started flag, and no
    // folders are made.
    if (!application().setSearchPaths(OrbDataManager::getUdid())) return;

    // The state in memory is another player's, and must not be saved into these folders.
    application().setGameStarted(false);
    application().popGameScene();
    application().createDirectories();
}

void InitialConfigurationState::setUdid() {
    const std::string& user = PalvexController::loggedInUser;
    // With no user logged in, the id stays as it was.
    if (!user.empty()) OrbDataManager::setUdid(veskutils::encryption::md5(user));
}
