#include "desktop/window/SoundDevice.h"

#include <SDL.h>

#include "platform/audio/AudioMixer.h"

namespace {

/// 21 ms: short enough for a click to feel immediate, long enough not to stutter on a busy machine.
constexpr Uint16 kFramesPerPull = 1024;

void fillBuffer(void*, Uint8* buffer, int bytes) {
    AudioMixer::get().pull({reinterpret_cast<StereoFrame*>(buffer), static_cast<size_t>(bytes) / sizeof(StereoFrame)});
}

}  // namespace

SoundDevice::SoundDevice() : hasAudio(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    open();
}

SoundDevice::~SoundDevice() {
    close();
    if (hasAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Even a paused device keeps a thread that wakes for every buffer, so a pause closes it.
void SoundDevice::setPaused(bool paused) {
    paused ? close() : open();
}

void SoundDevice::open() {
    if (!hasAudio || device != 0) return;

    SDL_AudioSpec format{};
    format.freq = StereoFrame::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = kFramesPerPull;
    format.callback = fillBuffer;
    device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (device == 0) return;

    AudioMixer::get().attachDevice();
    SDL_PauseAudioDevice(device, SDL_FALSE);
}

void SoundDevice::close() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    AudioMixer::get().detachDevice();
    device = 0;
}
