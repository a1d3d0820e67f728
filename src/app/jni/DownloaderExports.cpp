// The native methods of com.palvex.KVL.Marvane2.FileDownloader, which calls them on the GL thread.

#include <jni.h>

#include "backend/downloads/VeskDownloadWrapper.h"
#include "platform/java/JniStrings.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_FileDownloader_onDownloadSuccess(JNIEnv* env, jclass, jstring name,
                                                                                     jstring md5) {
    VeskDownloadWrapper::reportSuccess(fromJavaString(env, name), fromJavaString(env, md5));
}

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_FileDownloader_onDownloadFailed(JNIEnv* env, jclass, jstring url,
                                                                                    jstring directory, jstring name,
                                                                                    jstring md5, jint retry) {
    VeskDownloadWrapper::reportFailure(fromJavaString(env, url), fromJavaString(env, directory),
                                       fromJavaString(env, name), fromJavaString(env, md5), retry);
}
}
