/*
 * Holds the account that the publisher's SDK reports, and forwards the game's requests to the SDK
 * through `EngineJniBridge`. Reports enter by the two handle functions, which queue them for the
 * GL thread; there they change the static fields and post notifications. A report without a user
 * id ends in `logOut`, which asks the SDK for a user again.
 */
#include "core/publisher/PalvexController.h"

#include "core/app/ApplicationShell.h"
#include "core/device/JavaClasses.h"
#include "core/threads/ThreadController.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/base/Utf8.h"
#include "platform/java/EngineJniBridge.h"

namespace {

constexpr const char* kShowMenuJobTag = "45";
constexpr size_t kBareLanguageLength = 2;

}  // namespace

void PalvexController::checkUserAuth() {
    EngineJniBridge::call(JavaPalvex::checkUserAuth);
}

void PalvexController::setLoggedInUser(const std::string& playerId, const std::string& userId,
                                       const std::string& token) {
    if (userId.empty()) {
        logOut();
        return;
    }

    // This must be worked out before the next line overwrites the stored id, or the two would
    // always be equal.
    const bool isAnotherUser = userId != loggedInUser;
    loggedInUser = userId;
    palvexPlayerId = playerId;
    if (isAnotherUser) accessToken = token;
    EngineNotificationCenter::get().postNotification(isAnotherUser ? kUserStateChangedNotification
                                                                   : kUserAlreadyLoggedInNotification);
}

void PalvexController::logOut() {
    // The scene is popped only when somebody was logged in, so a repeated report of a logout
    // merely asks for a user again.
    if (!loggedInUser.empty()) {
        loggedInUser.clear();
        palvexPlayerId.clear();
        accessToken.clear();
        ApplicationShell::get().popGameScene();
    }
    checkUserAuth();
}

void PalvexController::reset() {
    // Clears the state silently: no notification is posted, no scene is popped and the SDK is not
    // called.
    for (std::string* field : {&loggedInUser, &palvexPlayerId, &accessToken, &userLanguageCode, &userCountryCode}) {
        field->clear();
    }
    palvexUIVisible = false;
}

std::string PalvexController::getLoggedInUserLanguage() {
    // A stored "en-US" gives "en".
    return std::string(Utf8::prefix(userLanguageCode, kBareLanguageLength));
}

void PalvexController::showMenu() {
    // Cancelling first keeps a single show job in the queue, however often this is called before
    // the job runs.
    cancelJobsWithTag(kShowMenuJobTag);
    runWithDelay([] { EngineJniBridge::call(JavaPalvex::showPalvexMenu); }, 0, kShowMenuJobTag);
}

void PalvexController::hideMenu() {
    // A show job still waiting would otherwise run after this call and bring the menu back.
    cancelJobsWithTag(kShowMenuJobTag);
    EngineJniBridge::call(JavaPalvex::hidePalvexMenu);
}

void PalvexController::setLocale(const char* language, const char* country, const char* variant) {
    EngineJniBridge::call(JavaPalvex::setLocale, language, country, variant);
}

std::string PalvexController::getPalvexLocaleForLanguageCode(const std::string& code) {
    return ApplicationShell::get().getPublisherLocale(code);
}

void PalvexController::updatePalvexSDKLocale(const std::string& code) {
    // The temporary string outlives the call, so its pointer stays valid throughout. A language
    // without a known locale is passed on as an empty string.
    setLocale(getPalvexLocaleForLanguageCode(code).c_str(), "", "");
}

void PalvexController::leaveBreadcrumb(const std::string& text) {
    EngineJniBridge::call(JavaPalvex::leaveBreadcrumb, text);
}

void PalvexController::logEvent(const std::string& type, const std::string& json) {
    EngineJniBridge::call(JavaPalvex::logEvent, type, json);
}

void PalvexController::handleUserStateChange(UserState state) {
    // The closure owns the state, because it may run after the caller has returned.
    runOnGLThread([state = std::move(state)] {
        // Language and country go first, since `setLoggedInUser` posts the notification whose
        // observers may read them.
        setLoggedInUserLanguage(state.languageCode);
        setLoggedInUserCountryCode(state.countryCode);
        setLoggedInUser(state.playerId, state.userId, state.accessToken);
    });
}

void PalvexController::handleUIVisibilityChange(bool visible) {
    // Only a report of hiding is acted on; one of showing leaves the flag as it is.
    if (visible) return;
    runOnGLThread([] {
        palvexUIVisible = false;
        EngineNotificationCenter::get().postNotification(kUiHiddenNotification);
    });
}
