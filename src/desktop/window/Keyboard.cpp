/*
 * Turns SDL keyboard events into text and edit keys for the game's text field. Characters arrive
 * as text input events, while editing keys and Ctrl+V are picked out of key presses. One flag
 * carries an Escape press over to its release.
 */
#include "desktop/window/Keyboard.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <utility>

#include "platform/text/entry/TextInput.h"

namespace {

std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Return;
        case SDLK_ESCAPE: return EditKey::Escape;
        // Letters and digits end here, as their text comes in an event of its own.
        default: return std::nullopt;
    }
}

void paste() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) TextInput::insertText(text.get());
}

}  // namespace

void Keyboard::followGame() {
    const bool isOpen = TextInput::isKeyboardOpen();
    if (isOpen && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!isOpen && SDL_IsTextInputActive()) SDL_StopTextInput();
}

bool Keyboard::handle(const SDL_Event& event) {
    // This goes before the open check, because the press may already have closed the keyboard. The
    // flag is cleared as it is read, so the next Escape counts as the back key again.
    if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE) return std::exchange(ownsEscape, false);
    if (!TextInput::isKeyboardOpen()) return false;

    switch (event.type) {
        case SDL_TEXTINPUT: TextInput::insertText(event.text.text); return true;
        // Presses without an edit key are claimed too, so typing triggers nothing else.
        case SDL_KEYDOWN: pressKey(event.key); return true;
        default: return false;
    }
}

void Keyboard::pressKey(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) paste();
    if (key.sym == SDLK_ESCAPE) ownsEscape = true;
    if (const auto editKey = editKeyOf(key.sym)) TextInput::pressKey(*editKey);
}
