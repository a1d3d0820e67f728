/*
 * Hands input to the entry that has the keyboard, holding a reference, since its callbacks may
 * remove it.
 */
#include "platform/text/entry/TextInput.h"

#include "platform/text/entry/TextEntry.h"

TextEntry* TextInput::receiver = nullptr;

void TextInput::insertText(std::string_view text) {
    if (const AutoManagedPtr<TextEntry> entry = receiver) entry->insertText(text);
}

void TextInput::pressKey(EditKey key) {
    if (const AutoManagedPtr<TextEntry> entry = receiver) entry->pressKey(key);
}
