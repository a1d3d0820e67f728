package com.palvex.KVL.Marvane2;

import fixtures.Probe;

/** The activity. It lacks getBundleVersion on purpose. */
public final class Marvane {
    static native void checkInternetReachabilityResponse(boolean reachable);
    static native void blockGLResume(boolean block);
    static native void onCreateCalled();
    static native void onResumeCalled();
    static native void onStopCalled();
    static native void onDestroyCalled();
    static native void onWindowFocusChangedCalled(boolean hasFocus);
    static native void androidTrimMemory();
    static native void setApplicatonOffline(int offline);
    static native void setPushRegistrationId(String id);
    static native void updateNotificationStatus(boolean enabled);
    static native void notificationPopupInteracted(boolean granted);

    static void isInternetReachable() {
        Probe.record("isInternetReachable");
    }

    static void showQuitGameDialog(String question, String quit, String cancel) {
        Probe.record("showQuitGameDialog", question, quit, cancel);
    }

    /** Loads the library into a process that has nothing else of the game, as a phone does. */
    public static void main(String[] arguments) {
        Probe.load(arguments[0]);
        checkInternetReachabilityResponse(true);
        VeskAlertDialog.buttonClicked(0, 1);
        onCreateCalled();
        onResumeCalled();
        setApplicatonOffline(0);
        setPushRegistrationId("early");
        updateNotificationStatus(true);
        onWindowFocusChangedCalled(false);
        androidTrimMemory();
        OpenGlWork.backgroundUpdateFunctions();
        onStopCalled();
        onDestroyCalled();
    }
}
