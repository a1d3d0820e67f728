/*
 * Gives the engine its bridge to Java as the library loads; the bridge is static and so outlives
 * the call.
 */
#include <jni.h>

#include "core/device/JavaClasses.h"
#include "platform/java/EngineJniBridge.h"
#include "platform/java/JvmJavaSide.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    static JvmJavaSide javaSide(machine, JavaActivity::kClassName);
    EngineJniBridge::connect(&javaSide);
    return JNI_VERSION_1_6;
}
