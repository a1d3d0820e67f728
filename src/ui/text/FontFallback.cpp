/*
 * Looks fonts up in two tables under "fontSupport", one listing the language codes of each font
 * and one naming its replacement. `setLabelsToSupportedFont` combines them: it checks each label's
 * font against the applied language and swaps it only if the check fails.
 */
#include "ui/text/FontFallback.h"

#include <algorithm>

#include "platform/base/EngineHooks.h"
#include "platform/base/ValueAccessors.h"
#include "platform/text/EngineLabel.h"
#include "ui/UiHost.h"

namespace {

const EngineValueMap& fontSupport(std::string_view table) {
    return valueMapForKey(valueMapForKey(UiHost::get().getParameters(), "fontSupport"), table);
}

}  // namespace

EngineValueVector getSupportedLanguagesForFont(const std::string& fontName) {
    return valueVectorForKey(fontSupport("supportedLanguagesPerFont"), fontName);
}

bool doesContainLanguageCode(const std::string& languageCode, const EngineValueVector& languages) {
    return std::ranges::any_of(languages, [&](const EngineValue& code) { return code.asString() == languageCode; });
}

bool isFontSupportedByLanguague(const std::string& fontName, const std::string& languageCode) {
    const EngineValueVector languages = getSupportedLanguagesForFont(fontName);
    // An empty list passes before any code is compared: "ja" fails against a list of "en" and
    // "de", but passes against an empty one.
    return languages.empty() || doesContainLanguageCode(languageCode, languages);
}

bool isFontSupportedByGameLanguage(const std::string& fontName) {
    return isFontSupportedByLanguague(fontName, EngineHooks::get().getAppliedLanguageCode());
}

std::string getDefaultFallbackForFont(const std::string& fontName) {
    return stringForKey(fontSupport("fallbacksPerFont"), fontName);
}

void setLabelsToSupportedFont(const std::vector<EngineLabel*>& labels) {
    for (EngineLabel* label : labels) {
        // Null is tested first, since the font name is read from the label.
        if (!label || isFontSupportedByGameLanguage(label->getSystemFontName())) continue;
        label->setSystemFontName(getDefaultFallbackForFont(label->getSystemFontName()));
    }
}
