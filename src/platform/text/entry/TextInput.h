#pragma once

#include <string_view>

class TextEntry;

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return, Escape };

/// The keyboard, as the host sees it. While it is open the host sends what is typed here, and none of it to the key
/// dispatch. While it is closed, both calls do nothing. GL thread only.
class TextInput {
public:
    static bool isKeyboardOpen() { return receiver != nullptr; }
    /// Typed or pasted UTF-8 text.
    static void insertText(std::string_view text);
    static void pressKey(EditKey key);

private:
    friend class TextEntry;

    static TextEntry* receiver;
};
