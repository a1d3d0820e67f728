#pragma once

/// Which fonts cover which languages, and which replace them otherwise, as the parameter "fontSupport" says.
/// Fonts are named as labels report them, with their ".ttf". GL thread only.

#include <string>
#include <vector>

#include "platform/base/EngineValue.h"

class EngineLabel;

/// Empty for a font that supports every language.
EngineValueVector getSupportedLanguagesForFont(const std::string& fontName);
bool doesContainLanguageCode(const std::string& languageCode, const EngineValueVector& languages);
bool isFontSupportedByLanguague(const std::string& fontName, const std::string& languageCode);
bool isFontSupportedByGameLanguage(const std::string& fontName);
/// Empty, which is the default font, when the parameters name none.
std::string getDefaultFallbackForFont(const std::string& fontName);

/// Switches each label whose font does not support the applied language to that font's fallback. Null is passed over.
void setLabelsToSupportedFont(const std::vector<EngineLabel*>& labels);
