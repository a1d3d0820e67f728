#pragma once

#include <functional>
#include <string>

#include "core/publisher/PalvexController.h"
#include "desktop/java/DesktopFiles.h"
#include "desktop/java/DesktopIdentity.h"
#include "desktop/java/DesktopLocale.h"
#include "desktop/java/JavaAnswerTable.h"
#include "desktop/java/ReplyQueue.h"
#include "desktop/java/dialogs/DesktopDialogs.h"
#include "desktop/java/downloads/DesktopDownloads.h"

/// Stands in for a phone's Java classes: while it lives, `EngineJniBridge` is answered from here. The answers serve
/// any thread; its own operations and all replies to the game belong to the GL thread. Nothing but downloads leaves
/// the machine: events, breadcrumbs and haptics are only remembered, as in `calls(JavaDeltaDna::sendEvent)`.
class DesktopJava : public JavaAnswerTable {
public:
    struct Setup {
        std::string writableFolder;
        std::string contentFolder;
        /// The device's locale, such as "de_DE". Empty takes the environment's.
        std::string locale;
    };

    /// Throws `std::runtime_error` when the writable folder cannot keep the device's ids.
    explicit DesktopJava(const Setup& setup);
    ~DesktopJava() override;

    /// Delivers the replies that are due and updates the dialog. To be called once before every frame.
    void pump();
    /// Once this is false, the next `pump` reports the last download.
    bool isDownloading() const { return !downloads.isIdle(); }

    DesktopDialogs& getDialogs() { return dialogs; }
    /// The player confirmed the quit question.
    bool isQuitRequested() const { return quitRequested; }

    void setInternetReachable(bool reachable) { internetReachable = reachable; }
    const PalvexController::UserState& getUser() const { return user; }
    /// Switches the publisher's account, and tells the game so.
    void changeUser(PalvexController::UserState newUser);
    /// The entries of the local notifications that are scheduled and not cancelled.
    const std::vector<std::string>& getScheduledNotifications() const { return scheduledNotifications; }

    /// Hears how each download ended.
    std::function<void(const DownloadRequest& request, bool succeeded)> onDownloadFinished;

private:
    void answerForDevice();
    void answerForFiles();
    void answerForLocale();
    void answerForDialogs();
    void answerForNetwork();
    void answerForNotifications();
    void answerForAnalytics();
    void answerForPublisher();
    void reportDownload(const DownloadRequest& request, std::optional<WriteOutcome> stored);

    const DesktopIdentity identity;
    const DesktopFiles files;
    const DesktopLocale locale;
    ReplyQueue replies;
    DesktopDialogs dialogs;

    PalvexController::UserState user;
    std::vector<std::string> scheduledNotifications;
    std::string analyticsUserId;
    bool analyticsStarted = false;
    bool internetReachable = true;
    bool quitRequested = false;

    /// Last, so that its thread has ended before anything that it uses goes.
    DesktopDownloads downloads;
};
