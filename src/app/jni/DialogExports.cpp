// The native method of com.palvex.KVL.Marvane2.VeskAlertDialog.

#include <jni.h>

#include "core/alerts/Alertcpp_obj.h"

extern "C" JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_VeskAlertDialog_buttonClicked(JNIEnv*, jclass,
                                                                                             jint buttonIndex,
                                                                                             jint alertId) {
    // Java gives the button first and processDelegate takes the alert first. Both are integers, so
    // the compiler would not notice a swap.
    Alertcpp_obj::processDelegate(alertId, buttonIndex);
}
