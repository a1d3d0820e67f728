#include "platform/java/JniStrings.h"

#include <utf8.h>

#include <iterator>
#include <vector>

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isHighSurrogate(jchar unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(jchar unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// Java strings may hold half a surrogate pair, which UTF-8 cannot express.
void replaceLoneSurrogates(std::vector<jchar>& units) {
    for (size_t i = 0; i < units.size(); ++i) {
        if (isHighSurrogate(units[i]) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            ++i;
        } else if (isHighSurrogate(units[i]) || isLowSurrogate(units[i])) {
            units[i] = replacementCharacter;
        }
    }
}

/// A character that is cut short by the end of the text is dropped by the library, or makes it throw, depending on
/// its version. A closing ASCII letter turns that case into an ordinary malformed sequence.
std::string withMalformedSequencesReplaced(std::string_view text) {
    const std::string closed = std::string(text) + ' ';
    std::string valid;
    utf8::replace_invalid(closed.begin(), closed.end(), std::back_inserter(valid), replacementCharacter);
    valid.pop_back();
    return valid;
}

}  // namespace

std::string fromJavaString(JNIEnv* env, jstring text) {
    const jsize length = text ? env->GetStringLength(text) : 0;
    if (length == 0) return {};

    std::vector<jchar> units(static_cast<size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    replaceLoneSurrogates(units);

    std::string result;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(result));
    return result;
}

jstring toJavaString(JNIEnv* env, std::string_view text) {
    const std::string valid = withMalformedSequencesReplaced(text);
    std::u16string units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}
