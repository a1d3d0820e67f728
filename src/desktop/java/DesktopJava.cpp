/*
 * Answers the game's calls to Java by filling the table of `JavaAnswerTable`, one group of calls
 * at a time, and then connecting it to the bridge. Simple questions are answered on the spot.
 * Reachability, the permission, the user's state and the end of a download are instead posted to
 * `replies`, and reach the game when `pump` runs before a frame. The answers capture `this` or
 * pointers to members, so the object must stay where it is while connected.
 */
#include "desktop/java/DesktopJava.h"

#include "app/Activity.h"
#include "backend/downloads/VeskDownloadWrapper.h"
#include "core/alerts/Alertcpp_obj.h"
#include "core/device/IosFunctions.h"
#include "core/device/JavaClasses.h"
#include "core/device/Network.h"
#include "core/text/StringUtils.h"
#include "desktop/Version.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/java/EngineJniBridge.h"
#include "platform/java/JavaEngineSupport.h"

// Members are set up in the order of their declaration: `user` needs `identity` and `locale`
// before it, and `downloads` needs `files`. If the ids cannot be kept, `identity` throws before
// anything is connected.
DesktopJava::DesktopJava(const Setup& setup)
    : identity(setup.writableFolder),
      files(setup.writableFolder, setup.contentFolder),
      locale(setup.locale),
      user{.playerId = "player-" + identity.getUserId(),
           .userId = identity.getUserId(),
           .accessToken = DesktopIdentity::generateUuid(),
           .languageCode = locale.languageCode(),
           .countryCode = locale.countryCode()},
      downloads(files, std::bind_front(&DesktopJava::reportDownload, this)) {
    answerForDevice();
    answerForFiles();
    answerForLocale();
    answerForDialogs();
    answerForNetwork();
    answerForNotifications();
    answerForAnalytics();
    answerForPublisher();
    // Comes last, so that no call arrives while the table is still being filled.
    EngineJniBridge::connect(this);
}

DesktopJava::~DesktopJava() {
    // Comes first, while all members still exist, so that the bridge no longer points here when
    // they go.
    EngineJniBridge::disconnect(this);
    // On a phone, what the game has learnt from its Java side ends with the process. Here another start may follow.
    Alertcpp_obj::reset();
    PalvexController::reset();
    IosFunctions::forgetBundleVersion();
}

void DesktopJava::pump() {
    const AutoreleasePool pool;
    // Replies go before the dialogs, so an alert that a reply asks for has been handed over by the
    // time the dialogs are pumped in the same frame.
    replies.deliver();
    dialogs.pump();
}

void DesktopJava::changeUser(PalvexController::UserState newUser) {
    user = std::move(newUser);
    // The lambda reads `user` when it is delivered. After two changes before one `pump`, the game
    // hears twice of the second user.
    replies.post([this] { PalvexController::handleUserStateChange(user); });
}

void DesktopJava::answerForDevice() {
    answer(JavaActivity::getBundleVersion, appVersion);
    answer(JavaEngineSupport::getDeviceModel, DesktopIdentity::deviceModel);
    answer(JavaFunctions::getSystemVersion, DesktopIdentity::systemVersion);
    answer(JavaFunctions::generateUUID, DesktopIdentity::generateUuid);
    answer(JavaOpenUdid::isInitialized, [] { return true; });
    answer(JavaOpenUdid::getOpenUDID, [this] { return identity.getDeviceId(); });
    answer(JavaEngineSupport::clearUserDefault, [] { EngineSettingsStore::get().wipe(); });
    // These calls need no result and have no effect on the desktop.
    accept(JavaOpenUdid::sync, JavaEngineSupport::performHapticFeedback, JavaFunctions::openURL,
           JavaActivity::requestReview, JavaActivity::updateProfileAssetsIfNeeded);
}

void DesktopJava::answerForFiles() {
    // `bind_front` stores the address of `files`, not a copy, and leaves the parameters to be
    // filled by the game's call.
    answer(JavaFunctions::createDirectory, std::bind_front(&DesktopFiles::createDirectory, &files));
    answer(JavaFunctions::removeFileOrDirectory, std::bind_front(&DesktopFiles::removeFileOrDirectory, &files));
    answer(JavaFunctions::removeAllFilesInDirectory, std::bind_front(&DesktopFiles::removeAllFilesInDirectory, &files));
    answer(JavaFunctions::copyItem, std::bind_front(&DesktopFiles::copyItem, &files));
    answer(JavaFunctions::getAllFilesInDirectory, std::bind_front(&DesktopFiles::getAllFilesInDirectory, &files));
}

void DesktopJava::answerForLocale() {
    answer(JavaFunctions::getCountryCodeISO3, std::bind_front(&DesktopLocale::countryCodeIso3, &locale));
    answer(JavaFunctions::getLocalizedDateShort, std::bind_front(&DesktopLocale::shortDate, &locale));
    answer(JavaFunctions::getLocalizedDateMonthYear, std::bind_front(&DesktopLocale::monthAndYear, &locale));
    answer(JavaFunctions::formatNumberForLocale, std::bind_front(&DesktopLocale::number, &locale));
    answer(JavaFunctions::toUppercase, std::bind_front(&DesktopLocale::uppercase, &locale));
}

void DesktopJava::answerForDialogs() {
    answer(JavaFunctions::veskDialogSpawner, [this](const std::string& joinedTexts, int alertId) {
        // The id is bound as the first argument, ahead of what the dialog passes when it is
        // answered, so that the game can tell which alert the answer belongs to.
        dialogs.showAlert(joinedTexts, std::bind_front(Alertcpp_obj::processDelegate, alertId));
    });
    answer(JavaAlertDialog::cancelAlert, [this] { dialogs.cancelAlerts(); });
    answer(JavaActivity::showQuitGameDialog,
           [this](const std::string& question, const std::string& quitText, const std::string& cancelText) {
               // Confirming only sets a flag. `Phone::hasQuit` reads it through `isQuitRequested`,
               // and closing is left to whoever runs the phone.
               dialogs.showQuitQuestion({.title = question, .buttons = {quitText, cancelText}},
                                        [this] { quitRequested = true; });
           });
}

void DesktopJava::answerForNetwork() {
    answer(JavaActivity::isInternetReachable,
           [this] { replies.post([this] { Network::checkInternetReachabilityResponse(internetReachable); }); });
    answer(JavaFileDownloader::downloadFromURL, [this](const std::string& url, const std::string& directory,
                                                       const std::string& name, const std::string& md5, int retry) {
        // The braces fill `DownloadRequest` by position, so this order must match its fields.
        // `retry` is handed back to the game if the download fails.
        downloads.start({url, directory, name, md5, retry});
    });
    answer(JavaFileDownloader::stopAllDownloads, [this] { downloads.stopAll(); });
}

// Moves the end of a download to the GL thread, whichever thread reports it. The request and the
// outcome are captured by value, because the references may be gone by the time `pump` delivers
// the reply.
void DesktopJava::reportDownload(const DownloadRequest& request, std::optional<WriteOutcome> stored) {
    replies.post([this, request, stored] {
        // An empty `stored` equals no outcome, so it counts as a failure, just like a write that
        // did not succeed. The failure report passes it on as it is, so the game can tell the two
        // apart.
        const bool succeeded = stored == WriteOutcome::Written;
        if (succeeded) {
            VeskDownloadWrapper::reportSuccess(request.name, request.md5);
        } else {
            VeskDownloadWrapper::reportFailure(request.url, request.directory, request.name, request.md5, request.retry,
                                               stored);
        }
        // The listener hears of it after the game does. It is optional, and calling an empty
        // `std::function` would throw.
        if (onDownloadFinished) onDownloadFinished(request, succeeded);
    });
}

void DesktopJava::answerForNotifications() {
    answer(JavaNotificationHandler::scheduleNotifications,
           [this](const std::string& entries) { scheduledNotifications = split(entries, ';'); });
    answer(JavaNotificationHandler::cancelAllNotifications, [this] { scheduledNotifications.clear(); });
    answer(JavaFunctions::requestNotificationPermissions, [this] {
        // The desktop always grants it.
        replies.post([] { Activity::notificationPopupInteracted(true); });
    });
    accept(JavaFunctions::registerForNotifications);
}

void DesktopJava::answerForAnalytics() {
    answer(JavaDeltaDna::start, [this](const std::string& userId) {
        analyticsStarted = true;
        analyticsUserId = userId;
    });
    // Stopping clears only the flag; the user id of the last start can still be asked for. Before
    // the first start it is empty.
    answer(JavaDeltaDna::stop, [this] { analyticsStarted = false; });
    answer(JavaDeltaDna::hasStarted, [this] { return analyticsStarted; });
    answer(JavaDeltaDna::getDeltaDNAUserId, [this] { return analyticsUserId; });
    accept(JavaDeltaDna::sendEvent, JavaActivity::startAppsFlyer, JavaAppsFlyer::logEventWithNoValues,
           JavaAppsFlyer::setVeskId);
}

void DesktopJava::answerForPublisher() {
    // Reports the present user even if nothing has changed, by the same route as `changeUser`, so
    // the game gets its answer at the next `pump` and not inside its own call.
    answer(JavaPalvex::checkUserAuth,
           [this] { replies.post([this] { PalvexController::handleUserStateChange(user); }); });
    accept(JavaPalvex::showPalvexMenu, JavaPalvex::hidePalvexMenu, JavaPalvex::setLocale, JavaPalvex::leaveBreadcrumb,
           JavaPalvex::logEvent);
}
