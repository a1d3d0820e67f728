#pragma once

#include <string>

/// What the phone's activity tells the game. Any thread: flags are set at once, and so is everything else on the GL
/// thread; from another thread, what touches the game becomes a GL job.
class Activity {
public:
    static void blockGLResume(bool block);
    static void onCreateCalled();
    /// The first resume of a process is its start, and does not count as a return from the background.
    static void onResumeCalled();
    static void onStopCalled();
    static void onDestroyCalled();
    static void onWindowFocusChangedCalled(bool hasFocus);
    static void androidTrimMemory();
    static void setApplicatonOffline(int offline);
    static void backgroundUpdateFunctions();

    static void setPushRegistrationId(std::string id);
    /// GL thread only.
    static const std::string& getPushRegistrationId();
    static void updateNotificationStatus(bool enabled);
    static void notificationPopupInteracted(bool granted);

    /// Forgets all that it has been told, for a host that starts the game afresh within one process.
    static void reset();
};
