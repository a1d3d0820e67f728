#pragma once

#include <string>

#include "core/alerts/AlertViewDelegate.h"

class Alertcpp_obj;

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
/// The same with texts that are translated already, so that any thread may call it.
bool showTranslatedAlert(AlertViewDelegate* delegate, const std::string& title, const std::string& message,
                         const std::string& button1, const std::string& button2, const std::string& button3);
/// The text in the player's language; an empty one stays empty. On the GL thread, which rewrites the texts.
std::string translateAlertText(const std::string& key);
