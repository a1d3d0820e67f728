/*
 * Puts up dialogs directly through `Alertcpp_obj`, with no queue. A request is translated, made
 * into a dialog, and given its delegate only if it was not dropped. An alert that may wait
 * observes the notification of a freed screen and makes the whole attempt again.
 */
#include "core/alerts/Native.h"

#include "core/alerts/Alertcpp_obj.h"
#include "core/alerts/NativeAlert.h"
#include "platform/base/EngineHooks.h"
#include "platform/base/EngineNotificationCenter.h"

Alertcpp_obj* Native::createAlert(const std::string& title, const std::string& message, const std::string& button1,
                                  const std::string& button2, const std::string& button3) {
    return Alertcpp_obj::createWithParameters(title, message, button1, button2, button3);
}

void Native::showAlert(AlertViewDelegate* delegate) {
    Alertcpp_obj::addDelegate(delegate);
}

void Native::cancelAlert() {
    Alertcpp_obj::cancelAlert();
}

std::string translateAlertText(const std::string& key) {
    return key.empty() ? key : EngineHooks::get().translate(key);
}

bool showAlert(AlertViewDelegate* delegate, const std::string& title, const std::string& message,
               const std::string& button1, const std::string& button2, const std::string& button3) {
    return showTranslatedAlert(delegate, translateAlertText(title), translateAlertText(message),
                               translateAlertText(button1), translateAlertText(button2), translateAlertText(button3));
}

void showAlertWhenScreenFree(EngineRef& waiter, AlertViewDelegate& delegate, const NativeAlert& alert,
                             const std::function<void()>& shown) {
    EngineNotificationCenter& center = EngineNotificationCenter::get();
    // Ends the earlier wait first, so that a retry or a second call for the same waiter never
    // leaves two observers behind.
    center.removeObserver(&waiter, Alertcpp_obj::kScreenFreedNotification);
    // The alert needs at least one button. Only the first is shown, and its callback is not used
    // here: the answer goes to the delegate.
    if (showAlert(&delegate, alert.title, alert.text, alert.buttons.front().text)) {
        if (shown) shown();
        return;
    }
    // The alert and `shown` are copied, since the caller's may be gone by the time the screen is
    // free. The waiter and the delegate are held by reference. A retry that finds the screen taken
    // again waits once more.
    center.addObserver(&waiter, Alertcpp_obj::kScreenFreedNotification,
                       [&waiter, &delegate, alert, shown] { showAlertWhenScreenFree(waiter, delegate, alert, shown); });
}

bool showTranslatedAlert(AlertViewDelegate* delegate, const std::string& title, const std::string& message,
                         const std::string& button1, const std::string& button2, const std::string& button3) {
    const Alertcpp_obj* alert = Native::createAlert(title, message, button1, button2, button3);
    // A delegate attached after a dropped request would be filed under the visible dialog's
    // number: if dialog 4 is up without a delegate, it would receive the answer to 4.
    if (alert->wasDropped()) return false;
    Native::showAlert(delegate);
    return true;
}
