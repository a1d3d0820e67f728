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
    if (!hasAudio) return;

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

SoundDevice::~SoundDevice() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        AudioMixer::get().detachDevice();
    }
    if (hasAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
