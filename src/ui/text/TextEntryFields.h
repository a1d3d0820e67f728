#pragma once

/// Layouts have no text input, so a screen lays out a label and has it replaced here. The new widget takes the label's
/// place and looks, and its text as placeholder; the label stays, hidden. GL thread only.

#include <functional>
#include <string>

class EngineEditBox;
class EngineLabel;
class EngineTextField;
class TextEntry;

/// True keeps the character. Emoji and symbols are dropped also by an empty filter.
using CharacterFilter = std::function<bool(char32_t)>;

EngineEditBox* replaceLabelWithEditBox(EngineLabel* label, CharacterFilter filter, int maxLength);
/// Either callback may be empty. A `maxLength` of 0 is no limit.
EngineTextField* replaceLabelWithTextField(EngineLabel* label, CharacterFilter filter, std::function<void()> onAttach,
                                           std::function<void()> onDetach, int maxLength);

/// The text of an edit box or text field, or its placeholder when nothing was typed.
std::string getTextOrPlaceholder(const TextEntry* entry);
