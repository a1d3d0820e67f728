/*
 * Drives the game on one thread: draw a frame, present it, wait until the next is due, then handle
 * the queued events. The keyboard sees each event first, and what it does not claim becomes
 * touches, the back key or window changes. In the background the loop sleeps until an event
 * arrives.
 */
#include "desktop/window/WindowLoop.h"

#include <SDL.h>

#include <thread>

#include "desktop/Phone.h"
#include "desktop/window/SoundDevice.h"
#include "desktop/window/Window.h"

void WindowLoop::run() {
    while (!isClosed && !phone.hasQuit()) {
        if (phone.isInForeground()) {
            phone.runFrame();
            window.present();
            waitForNextFrame();
        } else {
            // With a null argument SDL leaves the event in the queue, so `handleEvents` still
            // finds it.
            SDL_WaitEvent(nullptr);
        }
        handleEvents();
    }
}

void WindowLoop::handleEvents() {
    keyboard.followGame();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (!keyboard.handle(event)) handle(event);
    }
}

void WindowLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: isClosed = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) moveFinger(TouchPhase::Began, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION: moveFinger(TouchPhase::Moved, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) moveFinger(TouchPhase::Ended, event.button.x, event.button.y);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) phone.pressBackKey();
            break;
        default: break;
    }
}

void WindowLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: phone.setFrameSize(window.getSizeInPixels()); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Forgets the held finger, so a move or release that comes after the window is
            // restored is not passed on without a new press.
            isFingerDown = false;
            phone.enterBackground();
            speakers.setPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Does nothing to a device that is already open, as when a window is maximised without
            // having been minimised.
            speakers.setPaused(false);
            phone.enterForeground();
            break;
        default: break;
    }
}

void WindowLoop::moveFinger(TouchPhase phase, int x, int y) {
    // A mouse moves without a button held, but a finger cannot: moves and releases count only
    // after a press.
    if (phase != TouchPhase::Began && !isFingerDown) return;
    isFingerDown = phase != TouchPhase::Ended;
    phone.touch(phase, EngineDirector::get().getGLView()->convertToWorld(window.toPixels(x, y)));
}

/// Where presenting does not wait for the display, or the display is faster than the game asks for.
void WindowLoop::waitForNextFrame() {
    using std::chrono::steady_clock;
    const std::chrono::duration<float> interval(EngineDirector::get().getAnimationInterval());
    // Counts from the last due time, so small delays do not add up. With a 20 ms interval and a
    // frame due at 100 ms, the next is due at 120 ms; if it is already 130 ms, that becomes the
    // due time, with no sleep and no burst of frames to catch up.
    frameDue = std::max(frameDue + std::chrono::duration_cast<steady_clock::duration>(interval), steady_clock::now());
    std::this_thread::sleep_until(frameDue);
}
