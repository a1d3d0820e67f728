package com.palvex.KVL.Marvane2;

import fixtures.Probe;

final class VeskAlertDialog {
    static native void buttonClicked(int buttonIndex, int dialogNumber);

    static void cancelAlert() {
        Probe.record("cancelAlert");
    }
}
