#pragma once

#include <chrono>

#include "desktop/window/Keyboard.h"
#include "platform/input/EngineEventDispatcher.h"

class Phone;
class SoundDevice;
class Window;
struct SDL_WindowEvent;
union SDL_Event;

/// Runs a phone in a window: the mouse is the finger, Escape the back key, and minimising sends the game to the
/// background, where it uses no processor time. GL thread only.
class WindowLoop {
public:
    WindowLoop(Window& window, Phone& phone, SoundDevice& speakers)
        : window(window), phone(phone), speakers(speakers) {}

    /// Returns when the window is closed or the game has quit.
    void run();

private:
    void handleEvents();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void moveFinger(TouchPhase phase, int x, int y);
    void waitForNextFrame();

    Window& window;
    Phone& phone;
    SoundDevice& speakers;
    Keyboard keyboard;
    std::chrono::steady_clock::time_point frameDue;
    bool isFingerDown = false;
    bool isClosed = false;
};
