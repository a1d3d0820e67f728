package com.palvex.KVL.Marvane2;

/** The tick that goes on while the game is in the background. */
final class OpenGlWork {
    static native void backgroundUpdateFunctions();
}
