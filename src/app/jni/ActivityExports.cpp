// The native methods of com.palvex.KVL.Marvane2.Marvane.

#include <jni.h>

#include "core/device/Network.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_Marvane_checkInternetReachabilityResponse(JNIEnv*, jclass,
                                                                                              jboolean reachable) {
    Network::checkInternetReachabilityResponse(reachable != JNI_FALSE);
}

}  // extern "C"
