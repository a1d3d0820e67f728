#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "core/alerts/AlertViewDelegate.h"
#include "core/alerts/NativeAlert.h"
#include "core/app/Current.h"
#include "platform/base/EngineRef.h"

/// Shows the game's blocking messages in the phone's dialog, one at a time and in order, and runs the callback of
/// the pressed button as a job on the GL thread. Any thread.
class NativeAlertHandler : public EngineRef, public AlertViewDelegate, public Current<NativeAlertHandler> {
public:
    /// Posted on the GL thread after an answer that left no alert waiting.
    static constexpr const char* kAllAnsweredNotification = "cc4c81da-40ab-4dad-9f01-18ba571140bf";

    NativeAlertHandler();
    ~NativeAlertHandler() override;

    /// The texts are translated at once, so call it on the GL thread.
    void show(const NativeAlert& alert);
    /// Closes the active alert without running a callback. Waiting alerts follow the next one that is shown.
    void cancelActiveAlert();

    void alertViewClickedButtonAtIndex(int buttonIndex) override;

private:
    void onScreenFreed();
    void showAlert(NativeAlert alert);
    /// False when nothing waits.
    bool showNextAlert();

    std::mutex mutex;
    std::deque<NativeAlert> waitingAlerts;
    std::optional<NativeAlert> activeAlert;
    /// The first waiting alert found a dialog on screen that was put up directly through `Native`.
    bool waitsForScreen = false;
};
