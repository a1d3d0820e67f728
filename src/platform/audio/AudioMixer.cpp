/*
 * Mixes voices into the device's buffer and keeps their positions moving when there is no device.
 * The device thread enters through pull, which only adds up and advances voices. The other
 * operations go through lockUpToDate, which takes the same mutex, catches up with the clock and
 * drops ended voices, so their callers see current state.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/audio/EngineAudio.h"
#include "platform/base/Clock.h"

namespace {

using Voice = AudioMixer::Voice;

void advance(Voice& voice, size_t frames) {
    voice.position += frames;
    // A loop of 100 frames at position 90 that advances by 20 lands on 10.
    if (voice.loops) voice.position %= voice.source->length();
}

void addTo(std::span<StereoFrame> output, Voice& voice) {
    float gain = voice.heardVolume.value_or(voice.volume);
    // Going from volume 1 to 0.5 over 500 frames gives a step of -0.001 per frame. A voice not
    // heard before starts at its full volume with a step of 0. The output must not be empty here,
    // which pull ensures.
    const float gainStep = (voice.volume - gain) / static_cast<float>(output.size());
    voice.heardVolume = voice.volume;

    while (!output.empty() && !voice.hasEnded()) {
        // The source may give fewer frames than are wanted, so the loop asks again, also after a
        // wrap to the start.
        const std::span<const StereoFrame> input = voice.source->framesAt(voice.position);
        const size_t count = std::min(input.size(), output.size());
        for (size_t index = 0; index < count; ++index) {
            gain += gainStep;
            output[index].left += input[index].left * gain;
            output[index].right += input[index].right * gain;
        }
        output = output.subspan(count);
        advance(voice, count);
    }
}

}  // namespace

AudioMixer& AudioMixer::get() {
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::attachDevice() {
    // The silent time so far is counted by the clock before the flag hands timing to the device.
    const auto lock = lockUpToDate();
    hasDevice = true;
}

void AudioMixer::detachDevice() {
    const auto lock = lockUpToDate();
    hasDevice = false;
}

void AudioMixer::pull(std::span<StereoFrame> output) {
    if (output.empty()) return;
    std::ranges::fill(output, StereoFrame{});
    {
        // Ended voices are left for the GL thread to free.
        const std::lock_guard lock(mutex);
        for (Voice& voice : voices) {
            if (!voice.paused) addTo(output, voice);
        }
    }
    // Clamped after all voices are added, since several loud ones can sum to more than 1.
    for (StereoFrame& frame : output) frame = {std::clamp(frame.left, -1.f, 1.f), std::clamp(frame.right, -1.f, 1.f)};
}

int AudioMixer::start(Voice voice) {
    const auto lock = lockUpToDate();
    voice.id = takeId();
    return voices.emplace_back(std::move(voice)).id;
}

void AudioMixer::withVoice(int id, const std::function<void(Voice&)>& change) {
    const auto lock = lockUpToDate();
    // The change runs with the mutex held, so it must not call the mixer again: the mutex is not
    // recursive.
    if (const auto voice = std::ranges::find(voices, id, &Voice::id); voice != voices.end()) change(*voice);
}

void AudioMixer::forEachVoice(const std::function<void(Voice&)>& change) {
    const auto lock = lockUpToDate();
    std::ranges::for_each(voices, change);
}

void AudioMixer::stopIf(const std::function<bool(const Voice&)>& shouldStop) {
    const auto lock = lockUpToDate();
    std::erase_if(voices, shouldStop);
}

std::unique_lock<std::mutex> AudioMixer::lockUpToDate() {
    std::unique_lock lock(mutex);
    followClock();
    std::erase_if(voices, [](const Voice& voice) { return voice.hasEnded(); });
    return lock;
}

void AudioMixer::followClock() {
    const long long now = std::llround(Clock::get().steadySeconds() * StereoFrame::kSampleRate);
    // The clock mark moves even while a device is attached, so that time is not counted a second
    // time after it is detached.
    const long long passed = now - std::exchange(clockFrame, now);
    if (hasDevice || passed <= 0) return;
    for (Voice& voice : voices) {
        if (!voice.paused) advance(voice, static_cast<size_t>(passed));
    }
}

int AudioMixer::takeId() {
    lastId = lastId == std::numeric_limits<int>::max() ? 1 : lastId + 1;
    // After 9998 comes 10000.
    if (lastId == EngineAudio::kNoneId) ++lastId;
    return lastId;
}
