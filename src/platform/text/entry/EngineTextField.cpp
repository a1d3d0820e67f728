/*
 * Sets up a text entry with one font for text and placeholder and no caret, and turns its editing
 * hooks into events for a listener.
 */
#include "platform/text/entry/EngineTextField.h"

EngineTextField* EngineTextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    return createObjectFunction<EngineTextField>(placeholder, fontName, fontSize);
}

bool EngineTextField::init(const std::string& placeholder, const std::string& fontName, float fontSize) {
    if (!TextEntry::init()) return false;
    setFont(fontName, fontSize);
    setPlaceholderFont(fontName, fontSize);
    setPlaceholderFontColor(EngineColor4B(EngineColor3B::GRAY));
    setPlaceHolder(placeholder);
    setCursorEnabled(false);
    return true;
}

// Runs a copy, which stays whole if the listener replaces itself or removes the field.
void EngineTextField::report(Event event) {
    if (const Listener notify = listener) notify(this, event);
}
