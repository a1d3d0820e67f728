// The native method of org.orvello.marvane.DeltaDNAManager, which any thread may call.

#include <jni.h>

#include "core/time/OrbTime.h"

extern "C" JNIEXPORT jdouble JNICALL Java_org_orvello_marvane_DeltaDNAManager_getCurrentTimeServer(JNIEnv*, jclass) {
    return OrbTime::currentTimeServer();
}
