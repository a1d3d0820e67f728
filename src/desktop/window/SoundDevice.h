#pragma once

#include <cstdint>

/// The computer's speakers, fed from the mixer for as long as this object lives. Where there are none the game runs on
/// in silence. Made and destroyed on the GL thread.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// A paused device asks for nothing, so a game in the background wakes no thread for its sound.
    void setPaused(bool paused);

private:
    void open();
    void close();

    bool hasAudio = false;
    /// 0 while there is none.
    uint32_t device = 0;
};
