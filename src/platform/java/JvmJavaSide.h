#pragma once

#include <jni.h>

#include "platform/java/JavaSide.h"

/// The Java side of a phone: a real virtual machine, reached over JNI. Serves any thread; a native thread is
/// attached at its first call and detached when it ends. Lives as long as the process.
class JvmJavaSide final : public JavaSide {
public:
    /// To be made inside `JNI_OnLoad`, the one moment at which the application's classes can be found by name.
    /// The class loader of `applicationClass` is kept, since native threads would see only the system's classes.
    JvmJavaSide(JavaVM* machine, const char* applicationClass);

    std::optional<JavaValue> call(const JavaMethodId& method, std::span<const JavaValue> arguments) override;

private:
    JNIEnv* environment() const;
    void keepClassLoaderOf(JNIEnv* env, const char* className);
    jclass findClass(JNIEnv* env, const char* className) const;

    JavaVM* machine;
    jobject classLoader = nullptr;
    jmethodID loadClass = nullptr;
};
