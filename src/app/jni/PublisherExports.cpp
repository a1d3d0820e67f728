// The native methods of org.orvello.palvex.PalvexController.

#include <jni.h>

#include "core/publisher/PalvexController.h"
#include "platform/java/JniStrings.h"

extern "C" {

// The unnamed string has to stay in the list: Java passes arguments by position, and without it
// the token, language and country would each be read from the wrong place. The jobject marks an
// instance method, where a static one would have a jclass.
JNIEXPORT void JNICALL Java_org_orvello_palvex_PalvexController_handleUserStateChangeNative(
    JNIEnv* env, jobject, jstring playerId, jstring userId, jstring /*unused*/, jstring accessToken,
    jstring languageCode, jstring countryCode) {
    // Fields are set by name because five strings in a row could be swapped unnoticed.
    PalvexController::handleUserStateChange({.playerId = fromJavaString(env, playerId),
                                             .userId = fromJavaString(env, userId),
                                             .accessToken = fromJavaString(env, accessToken),
                                             .languageCode = fromJavaString(env, languageCode),
                                             .countryCode = fromJavaString(env, countryCode)});
}

JNIEXPORT void JNICALL Java_org_orvello_palvex_PalvexController_palvexUIVisibilityChangedNative(JNIEnv*, jobject,
                                                                                                jboolean visible) {
    PalvexController::handleUIVisibilityChange(visible != JNI_FALSE);
}

}  // extern "C"
