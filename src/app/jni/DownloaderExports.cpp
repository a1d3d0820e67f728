// The native methods of com.palvex.KVL.Marvane2.FileDownloader, which calls them on the GL thread.

#include <jni.h>

#include "backend/downloads/VeskDownloadWrapper.h"
#include "platform/java/JniStrings.h"

namespace {

// What `onDownloadNotStored` passes as the reason why a file that arrived could not be written. Any other number
// stands for a failure that the player cannot set right.
constexpr jint kJavaNoRoom = 1;
constexpr jint kJavaNoPermission = 2;

WriteOutcome fromJavaWriteFailure(jint why) {
    switch (why) {
        case kJavaNoRoom: return WriteOutcome::NoRoom;
        case kJavaNoPermission: return WriteOutcome::NoPermission;
        default: return WriteOutcome::Failed;
    }
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_FileDownloader_onDownloadSuccess(JNIEnv* env, jclass, jstring name,
                                                                                     jstring md5) {
    VeskDownloadWrapper::reportSuccess(fromJavaString(env, name), fromJavaString(env, md5));
}

/// The file did not arrive.
JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_FileDownloader_onDownloadFailed(JNIEnv* env, jclass, jstring url,
                                                                                    jstring directory, jstring name,
                                                                                    jstring md5, jint retry) {
    VeskDownloadWrapper::reportFailure(fromJavaString(env, url), fromJavaString(env, directory),
                                       fromJavaString(env, name), fromJavaString(env, md5), retry);
}

/// The file arrived and could not be written, which the player may be able to set right: in place of the report above.
JNIEXPORT void JNICALL Java_com_palvex_KVL_Marvane2_FileDownloader_onDownloadNotStored(JNIEnv* env, jclass, jstring url,
                                                                                       jstring directory, jstring name,
                                                                                       jstring md5, jint retry,
                                                                                       jint why) {
    VeskDownloadWrapper::reportFailure(fromJavaString(env, url), fromJavaString(env, directory),
                                       fromJavaString(env, name), fromJavaString(env, md5), retry,
                                       fromJavaWriteFailure(why));
}
}
