#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// Texts cross the boundary as UTF-16. JNI's own "modified UTF-8" is not UTF-8: it garbles everything outside the
// Basic Multilingual Plane, emoji included. Malformed input becomes U+FFFD in both directions.

/// A null string gives an empty text.
std::string fromJavaString(JNIEnv* env, jstring text);

/// Answers a local reference, or null with an exception pending when Java is out of memory.
jstring toJavaString(JNIEnv* env, std::string_view text);
