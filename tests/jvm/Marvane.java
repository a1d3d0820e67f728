package com.palvex.KVL.Marvane2;

import fixtures.Probe;

/** The activity. It lacks getBundleVersion on purpose. */
public final class Marvane {
    static native void checkInternetReachabilityResponse(boolean reachable);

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
    }
}
