#pragma once

struct SDL_KeyboardEvent;
union SDL_Event;

/// The computer's keyboard as the phone's: while the game has its keyboard open, what is typed or pasted goes there.
/// GL thread only.
class Keyboard {
public:
    /// Turns the system's text input on and off as the game opens and closes its keyboard.
    void followGame();
    /// Returns whether the event was typing, which nothing else should then act on.
    bool handle(const SDL_Event& event);

private:
    void pressKey(const SDL_KeyboardEvent& event);

    /// The Escape that closes the keyboard must not count as the back key when it is released.
    bool ownsEscape = false;
};
