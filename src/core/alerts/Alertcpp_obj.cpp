/*
 * Keeps the process-wide state of the one native dialog behind a mutex. A request takes the next
 * number and goes to the Java side, and a delegate is then filed under that number in a separate
 * call. The answer comes back with the number, which finds the delegate and removes it before it
 * is called. An answer, a cancellation and a reset all end in `noteDialogClosed`, which tells
 * those whose requests were dropped.
 */
#include "core/alerts/Alertcpp_obj.h"

#include <map>
#include <mutex>
#include <utility>

#include "core/alerts/AlertViewDelegate.h"
#include "core/app/ApplicationShell.h"
#include "core/device/JavaClasses.h"
#include "core/text/StringUtils.h"
#include "core/threads/ThreadController.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/CreateObject.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/java/EngineJniBridge.h"

namespace {

/// Guards the four values below. Never held while a delegate runs, which may put up the next dialog.
std::mutex mutex;
// The last number given out, which is also the number of the dialog on screen while there is one.
int objectCounter = 0;
bool alertVisible = false;
bool requestWasDropped = false;
std::map<int, AlertViewDelegate*> delegates;

// The caller holds the mutex. The flag is cleared as it is read, so three requests dropped during
// one dialog lead to a single notification.
void noteDialogClosed() {
    alertVisible = false;
    ApplicationShell::blockGLResume = false;
    if (!std::exchange(requestWasDropped, false)) return;
    runOnGLThread([] { EngineNotificationCenter::get().postNotification(Alertcpp_obj::kScreenFreedNotification); });
}

// Extracting the entry means that a second report of the same number finds no delegate. The lock
// ends with this function, before the delegate runs.
AlertViewDelegate* closeAnsweredDialog(int alertId) {
    const std::lock_guard lock(mutex);
    noteDialogClosed();
    const auto entry = delegates.extract(alertId);
    return entry ? entry.mapped() : nullptr;
}

}  // namespace

AlertViewDelegate::~AlertViewDelegate() {
    Alertcpp_obj::removeDelegate(this);
}

Alertcpp_obj* Alertcpp_obj::createWithParameters(const std::string& title, const std::string& message,
                                                 const std::string& button1, const std::string& button2,
                                                 const std::string& button3) {
    Alertcpp_obj* alert = makeAutoreleased<Alertcpp_obj>();
    alert->initWithParameters(title, message, button1, button2, button3);
    return alert;
}

void Alertcpp_obj::initWithParameters(const std::string& title, const std::string& message, const std::string& button1,
                                      const std::string& button2, const std::string& button3) {
    const std::lock_guard lock(mutex);
    // Checked before a number is taken, so a dropped request keeps `kNoAlert` and the counter
    // still names the visible dialog.
    if (alertVisible) {
        requestWasDropped = true;
        return;
    }
    alertId = ++objectCounter;
    texts = {title, message, button1, button2, button3};
    createAndroidDialog();
}

void Alertcpp_obj::createAndroidDialog() const {
    const std::string joined = concatenateFromVector(texts, {&JavaFunctions::kDialogFieldSeparator, 1});
    // If the call fails, no dialog counts as visible, and later requests are not dropped on its
    // account.
    if (!EngineJniBridge::call(JavaFunctions::veskDialogSpawner, joined, alertId)) return;
    alertVisible = true;
    ApplicationShell::blockGLResume = true;
}

bool Alertcpp_obj::isAlertVisible() {
    const std::lock_guard lock(mutex);
    return alertVisible;
}

void Alertcpp_obj::addDelegate(AlertViewDelegate* delegate) {
    if (!delegate) return;
    const std::lock_guard lock(mutex);
    // Files the delegate under the latest number, so this has to follow the delegate's own request
    // before another dialog is made.
    delegates.try_emplace(objectCounter, delegate);
}

void Alertcpp_obj::removeDelegate(const AlertViewDelegate* delegate) {
    const std::lock_guard lock(mutex);
    // A delegate can stand under several numbers, so the whole map is searched.
    std::erase_if(delegates, [&](const auto& entry) { return entry.second == delegate; });
}

void Alertcpp_obj::processDelegate(int alertId, int buttonIndex) {
    if (alertId == kNoAlert) return;
    const AutoreleasePool pool;
    if (AlertViewDelegate* delegate = closeAnsweredDialog(alertId))
        delegate->alertViewClickedButtonAtIndex(buttonIndex);
}

void Alertcpp_obj::cancelAlert() {
    const std::lock_guard lock(mutex);
    // If the call fails, the dialog still counts as visible and its delegate stays attached.
    if (!EngineJniBridge::call(JavaAlertDialog::cancelAlert)) return;
    // A report that was already on its way must not be taken for the answer to the delegate's next dialog.
    if (alertVisible) delegates.erase(objectCounter);
    noteDialogClosed();
}

void Alertcpp_obj::reset() {
    const std::lock_guard lock(mutex);
    objectCounter = 0;
    // Cleared before `noteDialogClosed`, so that a reset posts no notification.
    requestWasDropped = false;
    delegates.clear();
    noteDialogClosed();
}
