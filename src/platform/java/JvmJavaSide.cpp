/*
 * Carries out bridge calls over JNI. A call gets the environment of its thread, opens a frame for
 * local references, finds the class and method, converts the arguments, invokes by the result type
 * in the signature and converts the answer to C++ values. A Java exception on the way is cleared
 * and turns into an empty answer. The constructor stores a class loader, which findClass later
 * uses on whichever thread calls.
 */
#include "platform/java/JvmJavaSide.h"

#include <algorithm>

#include "platform/java/JavaMethod.h"
#include "platform/java/JniStrings.h"

namespace {

constexpr jint kLocalReferencesPerCall = 16;

/// Releases every local reference made during its life. Native threads never return to Java, which would do it.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env(env), pushed(env->PushLocalFrame(kLocalReferencesPerCall) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        // Popped only after a successful push, or it would take away a frame that belongs to a
        // caller.
        if (pushed) env->PopLocalFrame(nullptr);
    }

private:
    JNIEnv* env;
    bool pushed;
};

/// A thread that ends while attached takes the virtual machine down with it.
struct ThreadAttachment {
    // Set once environment() has attached the thread itself; threads that were already attached
    // return before that line and are not detached here.
    JavaVM* machine = nullptr;

    ~ThreadAttachment() {
        if (machine) machine->DetachCurrentThread();
    }
};

/// Answers whether Java threw. No further JNI call is allowed until the exception is cleared.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

jvalue toJavaArgument(JNIEnv* env, const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
    if (const auto* number = std::get_if<float>(&value)) return {.f = *number};
    if (const auto* number = std::get_if<double>(&value)) return {.d = *number};
    if (const auto* text = std::get_if<std::string>(&value)) return {.l = toJavaString(env, *text)};
    return {.l = nullptr};
}

std::vector<std::string> fromJavaStringArray(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> texts;
    const jsize count = array ? env->GetArrayLength(array) : 0;
    for (jsize i = 0; i < count; ++i) {
        const auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        texts.push_back(fromJavaString(env, element));
        // The array may hold more elements than the frame has room for, so each reference is
        // released at once.
        env->DeleteLocalRef(element);
    }
    return texts;
}

JavaValue invoke(JNIEnv* env, jclass owner, jmethodID method, std::string_view signature, const jvalue* arguments) {
    // What follows the closing bracket is the result type: "(Ljava/lang/String;)Z" leaves "Z".
    const std::string_view result = signature.substr(signature.find(')') + 1);
    if (result == kJavaTypeCode<void>) {
        env->CallStaticVoidMethodA(owner, method, arguments);
        return {};
    }
    if (result == kJavaTypeCode<bool>) return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
    if (result == kJavaTypeCode<int>) return env->CallStaticIntMethodA(owner, method, arguments);
    if (result == kJavaTypeCode<float>) return env->CallStaticFloatMethodA(owner, method, arguments);
    if (result == kJavaTypeCode<double>) return env->CallStaticDoubleMethodA(owner, method, arguments);

    const jobject object = env->CallStaticObjectMethodA(owner, method, arguments);
    // A pending exception forbids reading the object; the empty value is dropped by call(), which
    // finds the exception afterwards.
    if (env->ExceptionCheck()) return {};
    if (result == kJavaTypeCode<std::string>) return fromJavaString(env, static_cast<jstring>(object));
    return fromJavaStringArray(env, static_cast<jobjectArray>(object));
}

}  // namespace

JvmJavaSide::JvmJavaSide(JavaVM* machine, const char* applicationClass) : machine(machine) {
    if (JNIEnv* env = environment()) keepClassLoaderOf(env, applicationClass);
}

std::optional<JavaValue> JvmJavaSide::call(const JavaMethodId& method, std::span<const JavaValue> arguments) {
    JNIEnv* env = environment();
    if (!env) return std::nullopt;
    const LocalFrame frame(env);
    // Also covers a failed push of the frame, which leaves an OutOfMemoryError pending.
    if (clearException(env)) return std::nullopt;

    const jclass owner = findClass(env, method.className);
    // A class that was not found comes with a pending exception, so this stops before the null
    // class is used.
    if (clearException(env)) return std::nullopt;
    const jmethodID id = env->GetStaticMethodID(owner, method.name, method.signature);
    if (clearException(env)) return std::nullopt;

    std::vector<jvalue> javaArguments;
    for (const JavaValue& argument : arguments) {
        javaArguments.push_back(toJavaArgument(env, argument));
        if (clearException(env)) return std::nullopt;
    }

    // The result holds C++ copies and no Java reference, so it may outlive the frame.
    JavaValue result = invoke(env, owner, id, method.signature, javaArguments.data());
    if (clearException(env)) return std::nullopt;
    return result;
}

JNIEnv* JvmJavaSide::environment() const {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;

#ifdef __ANDROID__
    // Android's jni.h declares this parameter as JNIEnv**, the JDK's as void**.
    JNIEnv** destination = &env;
#else
    void** destination = reinterpret_cast<void**>(&env);
#endif
    // As a daemon, the thread does not hold up a shutdown of the virtual machine.
    if (machine->AttachCurrentThreadAsDaemon(destination, nullptr) != JNI_OK) return nullptr;
    thread_local ThreadAttachment attachment;
    attachment.machine = machine;
    return env;
}

void JvmJavaSide::keepClassLoaderOf(JNIEnv* env, const char* className) {
    const LocalFrame frame(env);
    const jclass anchor = env->FindClass(className);
    // On failure classLoader stays null, and findClass falls back to FindClass.
    if (clearException(env)) return;

    const jmethodID getClassLoader =
        env->GetMethodID(env->GetObjectClass(anchor), "getClassLoader", "()Ljava/lang/ClassLoader;");
    const jobject loader = env->CallObjectMethod(anchor, getClassLoader);
    if (clearException(env) || !loader) return;

    loadClass = env->GetMethodID(env->GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    // The local reference ends with the frame and is valid on one thread only; the global one
    // serves later calls from other threads.
    classLoader = env->NewGlobalRef(loader);
}

jclass JvmJavaSide::findClass(JNIEnv* env, const char* className) const {
    if (!classLoader) return env->FindClass(className);

    // JNI writes java/lang/String where ClassLoader.loadClass expects java.lang.String.
    std::string dottedName = className;
    std::ranges::replace(dottedName, '/', '.');
    const jstring name = toJavaString(env, dottedName);
    return name ? static_cast<jclass>(env->CallObjectMethod(classLoader, loadClass, name)) : nullptr;
}
