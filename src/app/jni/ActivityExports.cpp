// The native methods of com.palvex.KVL.Marvane2.Marvane, and that of its background tick, OpenGlWork.

#include <jni.h>

#include "app/Activity.h"
#include "core/device/Network.h"
#include "platform/java/JniStrings.h"

extern "C" {

// The virtual machine finds these functions by a name made of the Java package, class and method,
// and extern "C" keeps the compiler from altering it. Renaming or moving the Java method without
// changing the name here makes the call fail at run time, not at build time.
JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_Marvane_checkInternetReachabilityResponse(JNIEnv*, jclass,
                                                                                              jboolean reachable) {
    // A jboolean is an 8-bit integer. Comparing with JNI_FALSE makes a real bool of it, in which
    // each nonzero value counts as true.
    Network::checkInternetReachabilityResponse(reachable != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_Marvane_blockGLResume(JNIEnv*, jclass, jboolean block) {
    Activity::blockGLResume(block != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_Marvane_onCreateCalled(JNIEnv*, jclass) {
    Activity::onCreateCalled();
}

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_Marvane_onResumeCalled(JNIEnv*, jclass) {
    Activity::onResumeCalled();
}

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_Marvane_onStopCalled(JNIEnv*, jclass) {
    Activity::onStopCalled();
}

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_Marvane_onDestroyCalled(JNIEnv*, jclass) {
    Activity::onDestroyCalled();
}

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_Marvane_onWindowFocusChangedCalled(JNIEnv*, jclass,
                                                                                       jboolean hasFocus) {
    Activity::onWindowFocusChangedCalled(hasFocus != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_Marvane_androidTrimMemory(JNIEnv*, jclass) {
    Activity::androidTrimMemory();
}

// The spelling has to match the Java method, so it cannot be changed here alone. The value is a
// jint and goes on as a number, without the conversion to bool used for the flags above.
JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_Marvane_setApplicatonOffline(JNIEnv*, jclass, jint offline) {
    Activity::setApplicatonOffline(offline);
}

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_Marvane_setPushRegistrationId(JNIEnv* env, jclass, jstring id) {
    // The jstring is a local reference that ends with this call, so it is converted here and not
    // handed on.
    Activity::setPushRegistrationId(fromJavaString(env, id));
}

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_Marvane_updateNotificationStatus(JNIEnv*, jclass,
                                                                                     jboolean enabled) {
    Activity::updateNotificationStatus(enabled != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_Marvane_notificationPopupInteracted(JNIEnv*, jclass,
                                                                                        jboolean granted) {
    Activity::notificationPopupInteracted(granted != JNI_FALSE);
}

// Belongs to OpenGlWork and not to Marvane, hence the different class in the name.
JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_OpenGlWork_backgroundUpdateFunctions(JNIEnv*, jclass) {
    Activity::backgroundUpdateFunctions();
}

}  // extern "C"
