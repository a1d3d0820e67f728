package org.orvello.palvex;

import fixtures.Probe;

final class PalvexController {
    static native void handleUserStateChangeNative(
            String playerId, String userId, String unused, String token, String language, String country);

    static native void palvexUIVisibilityChangedNative(boolean visible);

    /** Answers from a thread of its own, as the publisher's SDK does. */
    static void checkUserAuth() throws InterruptedException {
        Thread login = new Thread(() -> handleUserStateChangeNative("player", "user🌴", null, "token", "pt-BR", "BR"));
        login.start();
        login.join();
    }

    static void logEvent(String type, String json) {
        Probe.record("logEvent", type, json);
    }
}
