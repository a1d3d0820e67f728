#pragma once

/// Which characters the player may type into a text field. Any thread.

#include <functional>
#include <string>
#include <string_view>

/// True for the code points that no text field accepts: arrows, symbols, emoji and what joins or varies them.
bool checkForInvalidChar(char32_t codePoint);

/// The text without invalid characters, without those that `isLegal` (if set) refuses, and without bytes that are not
/// UTF-8. Empty when only spaces would remain.
std::string getStringWithLegalCharacters(std::string_view text, const std::function<bool(char32_t)>& isLegal = {});
