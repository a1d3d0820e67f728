/*
 * Drives the desktop keyboard and sound output without real devices: key events are built by hand,
 * and sound goes to SDL's dummy driver.
 */
#include <SDL.h>

#include <thread>

#include "desktop/window/Keyboard.h"
#include "desktop/window/SoundDevice.h"
#include "platform/audio/EngineAudio.h"
#include "platform/text/entry/EngineEditBox.h"
#include "support/EngineTest.h"

namespace {

using Devices = EngineTest;

constexpr const char* kClick = "2900_interface_click.m4a";

SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event event{.key = {}};
    event.key.type = type;
    event.key.keysym.sym = key;
    return event;
}

TEST_F(Devices, TypingGoesToTheEditBoxAndItsEscapeIsNoBackKey) {
    Keyboard keyboard;
    auto* box = show(EngineEditBox::create({300, 80}));
    box->openKeyboard();
    keyboard.handle({.text = {SDL_TEXTINPUT, 0, 0, "Zoë!"}});
    keyboard.handle(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
    EXPECT_EQ(box->getString(), "Zoë");

    // The press closes the editor, and its release is swallowed too, but only once: a second
    // release passes through as an ordinary key.
    EXPECT_TRUE(keyboard.handle(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE)));
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(keyboard.handle(keyEvent(SDL_KEYUP, SDLK_ESCAPE)));
    EXPECT_FALSE(keyboard.handle(keyEvent(SDL_KEYUP, SDLK_ESCAPE)));
}

TEST_F(Devices, ASoundDevicePlaysSoundsOutWhileTheClockStandsStill) {
    // The driver must be chosen before the device opens, and this priority beats the environment
    // variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const SoundDevice speakers;
    const int click = EngineAudio::play(kClick);
    ASSERT_GT(click, 0);
    // The sound plays in real time, so this waits up to 3000 times 10 ms, or 30 seconds.
    for (int tries = 0; tries < 3000 && EngineAudio::getVolume(click) > 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(EngineAudio::getState(click), EngineAudio::State::Stopped);
}

}  // namespace
