package org.orvello.marvane;

/** Only what the analytics manager asks of the game. */
final class DeltaDNAManager {
    static native double getCurrentTimeServer();
}
