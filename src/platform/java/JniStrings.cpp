/*
 * Converts texts between Java strings and UTF-8 by way of UTF-16 buffers.
 */
#include "platform/java/JniStrings.h"

#include "platform/base/Utf8.h"

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    // Counts UTF-16 units, not characters: an emoji outside the basic plane takes two, and the
    // buffer has to hold both.
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf8::fromUtf16(units);
}

jstring toJavaString(JNIEnv* env, std::string_view text) {
    const std::u16string units = Utf8::toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}
