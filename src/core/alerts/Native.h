#pragma once

#include <functional>
#include <string>

#include "core/alerts/AlertViewDelegate.h"

class Alertcpp_obj;
class EngineRef;
struct NativeAlert;

/// Direct access to the phone's one dialog. Nothing waits its turn here: a request made while a dialog is visible
/// is dropped. `NativeAlertHandler` adds the queue.
class Native {
public:
    /// Puts up a dialog with the texts as they are; an empty text leaves its button out. Autoreleases its result.
    static Alertcpp_obj* createAlert(const std::string& title, const std::string& message, const std::string& button1,
                                     const std::string& button2, const std::string& button3);
    /// Attaches the delegate to the dialog of the last `createAlert`.
    static void showAlert(AlertViewDelegate* delegate);
    /// Closes the dialog on screen without an answer.
    static void cancelAlert();
};

/// Translates the five texts and puts up a dialog whose answer goes to `delegate`, which may be null.
/// False when the request is dropped, because another dialog is visible.
bool showAlert(AlertViewDelegate* delegate, const std::string& title, const std::string& message,
               const std::string& button1, const std::string& button2 = {}, const std::string& button3 = {});
/// The same with the alert's texts and its first button, except that while another dialog is visible the alert waits
/// for that one to close rather than be dropped. The wait is `waiter`'s: it ends when `waiter` goes or removes its
/// observers, so the delegate must be `waiter` itself or live as long. `shown` runs once the alert is up. GL thread.
void showAlertWhenScreenFree(EngineRef& waiter, AlertViewDelegate& delegate, const NativeAlert& alert,
                             const std::function<void()>& shown = {});
/// The same as `showAlert` with texts that are translated already, so that any thread may call it.
bool showTranslatedAlert(AlertViewDelegate* delegate, const std::string& title, const std::string& message,
                         const std::string& button1, const std::string& button2, const std::string& button3);
/// The text in the player's language; an empty one stays empty. On the GL thread, which rewrites the texts.
std::string translateAlertText(const std::string& key);
