/*
 * Queues alerts for the one native dialog. `show` translates an alert and either puts it up or
 * lets it wait, and an answer sends the callback to the GL thread and brings up the next alert. If
 * a dialog from elsewhere holds the screen, the alert returns to the front of the queue until that
 * dialog closes. The mutex guards the queue, the active alert and the waiting flag, and the
 * private helpers `showAlert` and `showNextAlert` expect it to be held.
 */
#include "core/alerts/NativeAlertHandler.h"

#include "core/alerts/Alertcpp_obj.h"
#include "core/alerts/Native.h"
#include "core/app/AppNotifications.h"
#include "core/threads/ThreadController.h"
#include "platform/base/EngineNotificationCenter.h"

namespace {

// A missing button becomes an empty text, which leaves it out of the dialog: an alert with one
// button gives empty texts for 1 and 2.
std::string buttonText(const NativeAlert& alert, size_t index) {
    return index < alert.buttons.size() ? alert.buttons[index].text : std::string();
}

void queueCallback(NativeAlert alert, int buttonIndex) {
    if (buttonIndex < 0 || buttonIndex >= std::ssize(alert.buttons) || !alert.buttons[buttonIndex].callback) return;
    // The job owns the alert, because the next one may have become active before it runs.
    // Staleness is checked inside the job, as the owner can go between the press and the callback.
    runOnGLThread([alert = std::move(alert), buttonIndex] {
        if (!alert.isStale()) alert.buttons[buttonIndex].callback();
    });
}

}  // namespace

NativeAlertHandler::NativeAlertHandler() {
    EngineNotificationCenter& center = EngineNotificationCenter::get();
    center.addObserver(this, &NativeAlertHandler::cancelActiveAlert, kNotificationGameExit);
    center.addObserver(this, &NativeAlertHandler::onScreenFreed, Alertcpp_obj::kScreenFreedNotification);
}

NativeAlertHandler::~NativeAlertHandler() {
    EngineNotificationCenter::get().removeAllObservers(this);
    cancelActiveAlert();
}

/// Translated here, on the caller's thread, since the next alert may be put up on the phone's thread, while the GL
/// thread rewrites the texts.
void NativeAlertHandler::show(const NativeAlert& alert) {
    NativeAlert translated = alert;
    translated.title = translateAlertText(alert.title);
    translated.text = translateAlertText(alert.text);
    for (NativeAlertButton& button : translated.buttons) button.text = translateAlertText(button.text);

    const std::lock_guard lock(mutex);
    if (!activeAlert && !waitsForScreen) {
        showAlert(std::move(translated));
        return;
    }
    waitingAlerts.push_back(std::move(translated));
    // A reload may have swallowed the news that the screen is free.
    if (waitsForScreen) showNextAlert();
}

void NativeAlertHandler::cancelActiveAlert() {
    const std::lock_guard lock(mutex);
    waitsForScreen = false;
    // Without an active alert the dialog on screen, if any, belongs to someone else and must stay.
    if (!activeAlert) return;
    Native::cancelAlert();
    activeAlert.reset();
}

void NativeAlertHandler::alertViewClickedButtonAtIndex(int buttonIndex) {
    // `Alertcpp_obj` calls its delegate without holding its own mutex, so the order is always this
    // mutex first and that one inside it.
    const std::lock_guard lock(mutex);
    if (activeAlert) queueCallback(std::move(*activeAlert), buttonIndex);
    // A moved-from optional still holds a value, so without this the handler would go on believing
    // that an alert is active.
    activeAlert.reset();
    if (showNextAlert()) return;
    runOnGLThread([] { EngineNotificationCenter::get().postNotification(kAllAnsweredNotification); });
}

void NativeAlertHandler::onScreenFreed() {
    const std::lock_guard lock(mutex);
    // The notification also follows requests dropped elsewhere, so it counts only while an alert
    // of this queue waits for the screen.
    if (waitsForScreen) showNextAlert();
}

void NativeAlertHandler::showAlert(NativeAlert alert) {
    waitsForScreen = !showTranslatedAlert(this, alert.title, alert.text, buttonText(alert, 0), buttonText(alert, 1),
                                          buttonText(alert, 2));
    if (waitsForScreen) {
        // Put back at the front to keep the order: if A is refused while B waits, the queue is A,
        // B again.
        waitingAlerts.push_front(std::move(alert));
    } else {
        activeAlert = std::move(alert);
    }
}

bool NativeAlertHandler::showNextAlert() {
    waitsForScreen = false;
    std::erase_if(waitingAlerts, std::mem_fn(&NativeAlert::isStale));
    if (waitingAlerts.empty()) return false;

    NativeAlert next = std::move(waitingAlerts.front());
    // Removed before `showAlert`, which may put the same alert back at the front.
    waitingAlerts.pop_front();
    showAlert(std::move(next));
    // True also when the alert had to go back to waiting, since the queue is then not finished.
    return true;
}
