#pragma once

#include <string>

/// The text for an English key in the applied language, or the key itself. GL thread only.

/// The result refers to the key or into the table, which the next change of language empties.
const std::string& translate(const std::string& key);
std::string translate(std::string&& key);
