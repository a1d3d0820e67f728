#pragma once

#include <string_view>

class EngineDictionary;

/// For filling in requests and event parameters. Every value is stored as an `EngineString`.

void setDictionaryObject(EngineDictionary* dictionary, std::string_view key, std::string_view text);
void setNonEmptyDictionaryObject(EngineDictionary* dictionary, std::string_view key, std::string_view text);

/// These store the value only when one of the mask's bits is set among the flags of what has changed.
void setChangedDictionaryObject(EngineDictionary* dictionary, std::string_view text, std::string_view key,
                                unsigned flags, unsigned mask);
void setChangedDictionaryObject(EngineDictionary* dictionary, int value, std::string_view key, unsigned flags,
                                unsigned mask);

/// Builds the dictionary's JSON where a debugger can see it. Nothing is printed, as the game keeps no log.
void printEngineDictionary(const EngineDictionary* dictionary, std::string_view title = {});
