/*
 * Starts a Java virtual machine in the test process, loads the probe class through a
 * URLClassLoader and has that class load the native library. The first call of machine() does this
 * work and keeps the side that the library connected; later calls return the same one. SetUp
 * connects the bridge to that side before a test runs and empties the probe's record. Failures
 * while starting or loading are thrown as exceptions, while JNI complaints that the machine prints
 * become test failures.
 */
#include "jvm/JvmTest.h"

#include <dlfcn.h>
#include <jni.h>

#include <array>
#include <cstdio>
#include <stdexcept>

#include "support/Instrumented.h"

namespace {

// The machine prints through this hook instead of vfprintf, so a JNI complaint is recognised by
// its wording. The text is cut to 1023 characters, and a phrase beyond that is not found. The
// result is the full length from vsnprintf, as a caller of vfprintf expects. Other output is
// dropped.
jint JNICALL failOnComplaint(FILE*, const char* format, va_list arguments) {
    std::array<char, 1024> text{};
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    const std::string_view message = text.data();
    if (message.find("in native method") != message.npos || message.find("JNI local refs") != message.npos) {
        ADD_FAILURE() << message;
    }
    return length;
}

JNIEnv* startMachine() {
    void* library = dlopen(MARVANE_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!library) throw std::runtime_error(dlerror());
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));

    const auto option = [](const char* text, void* extra = nullptr) {
        return JavaVMOption{const_cast<char*>(text), extra};
    };
    std::array options{option("-Xcheck:jni"),      option("-Xint"),
                       option("-Xmx64m"),          option("-XX:+UseSerialGC"),
                       option("-XX:-UsePerfData"), option("vfprintf", reinterpret_cast<void*>(failOnComplaint))};
    // JNI_FALSE makes the machine refuse to start on an option it does not know, instead of
    // skipping it.
    JavaVMInitArgs setup{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    if (create(&machine, reinterpret_cast<void**>(&env), &setup) != JNI_OK) throw std::runtime_error("no JVM");
    return env;
}

// A JNI call leaves a Java exception pending rather than throwing in C++, so this has to run after
// calls that may fail. The description is printed first because the C++ exception carries none of
// it.
void requireNoException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    throw std::runtime_error("Java threw while the fixtures were loaded");
}

template <class Argument>
jobject construct(JNIEnv* env, const char* className, const char* signature, Argument argument) {
    const jclass type = env->FindClass(className);
    const jobject object = env->NewObject(type, env->GetMethodID(type, "<init>", signature), argument);
    requireNoException(env);
    return object;
}

jclass loadProbe(JNIEnv* env) {
    const jobject jar =
        construct(env, "java/net/URL", "(Ljava/lang/String;)V", env->NewStringUTF("file:" MARVANE_JVM_FIXTURES));
    const jobject loader = construct(env, "java/net/URLClassLoader", "([Ljava/net/URL;)V",
                                     env->NewObjectArray(1, env->GetObjectClass(jar), jar));
    // loadClass takes the name with a dot, unlike the slashed form in kProbeClass.
    const jmethodID loadClass =
        env->GetMethodID(env->GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    const jobject probe = env->CallObjectMethod(loader, loadClass, env->NewStringUTF("fixtures.Probe"));
    requireNoException(env);
    return static_cast<jclass>(probe);
}

void loadLibraryIntoNewMachine() {
    JNIEnv* env = startMachine();
    const jclass probe = loadProbe(env);
    env->CallStaticVoidMethod(probe, env->GetStaticMethodID(probe, "load", "(Ljava/lang/String;)V"),
                              env->NewStringUTF(MARVANE_LIBRARY));
    requireNoException(env);
}

}  // namespace

JavaSide* JvmTest::machine() {
    if (kIsInstrumented) return nullptr;

    // A process can have only one machine, ever.
    static JavaSide* const side = [] {
        // Loading the library changes the bridge's connection. The earlier side is put back, and
        // the new one is handed to the caller, who decides when to connect it.
        JavaSide* const before = EngineJniBridge::getConnected();
        loadLibraryIntoNewMachine();
        JavaSide* const loaded = EngineJniBridge::getConnected();
        EngineJniBridge::connect(before);
        return loaded;
    }();
    return side;
}

void JvmTest::SetUp() {
    if (!machine()) GTEST_SKIP() << "A JVM does not run under the sanitizers";
    EngineJniBridge::connect(machine());
    // The result is dropped on purpose: calls recorded before this test must not show up in its
    // own list.
    takeCalls();
}

std::vector<std::string> JvmTest::takeCalls() {
    constexpr JavaMethod<std::vector<std::string>()> method{kProbeClass, "takeCalls"};
    return EngineJniBridge::call(method).value();
}
