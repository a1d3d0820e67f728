#pragma once

#include <string>
#include <vector>

#include "platform/base/EngineRef.h"

class AlertViewDelegate;

/// One request for the dialog that the Java side draws. The class numbers the dialogs, knows whether one is on
/// screen and hands each answer to its delegate. Any thread.
class Alertcpp_obj : public EngineRef {
public:
    /// Posted on the GL thread after a dialog has closed that made another request be dropped.
    static constexpr const char* kScreenFreedNotification = "kNotificationNativeDialogClosed";

    /// Puts up the dialog, unless one is visible. The object is autoreleased.
    static Alertcpp_obj* createWithParameters(const std::string& title, const std::string& message,
                                              const std::string& button1, const std::string& button2,
                                              const std::string& button3);
    void initWithParameters(const std::string& title, const std::string& message, const std::string& button1,
                            const std::string& button2, const std::string& button3);

    /// Counts up from 1. A request that was dropped because another dialog was visible has none.
    int getAlertId() const { return alertId; }
    bool wasDropped() const { return alertId == kNoAlert; }

    static bool isAlertVisible();
    /// Attaches a delegate, which is not owned, to the last dialog made. The first one stays.
    static void addDelegate(AlertViewDelegate* delegate);
    static void removeDelegate(const AlertViewDelegate* delegate);
    /// Entry point of the Java side's report that a button was pressed.
    static void processDelegate(int alertId, int buttonIndex);
    /// The dialog's delegate is never called.
    static void cancelAlert();

    /// For a host that starts the game afresh within one process.
    static void reset();

private:
    static constexpr int kNoAlert = 0;

    void createAndroidDialog() const;

    int alertId = kNoAlert;
    /// Title, message and three buttons.
    std::vector<std::string> texts;
};
