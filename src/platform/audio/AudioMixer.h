#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/SoundSource.h"

/// Adds up all playing sounds. The host's sound device pulls the result on a thread of its own; while there is no
/// device, sounds run silently by the clock. Everything but `pull` is for the GL thread.
class AudioMixer {
public:
    /// One playing sound.
    struct Voice {
        int id = 0;
        std::string name;
        std::shared_ptr<SoundSource> source;
        float volume = 1;
        bool loops = false;
        bool paused = false;
        /// The sound track of a video follows its picture, not the game's "all sounds" operations.
        bool belongsToVideo = false;
        size_t position = 0;
        /// The volume that the last pull ended with. The next one glides on from there, so a change does not click.
        std::optional<float> heardVolume = {};

        bool hasEnded() const { return position >= source->length(); }
    };

    static AudioMixer& get();

    /// Between these two calls time passes for the sounds only as the device pulls.
    void attachDevice();
    void detachDevice();
    /// Fills `output` with the next frames. Any thread.
    void pull(std::span<StereoFrame> output);

    /// Gives the voice its id, which is above 0 and never 9999.
    int start(Voice voice);
    /// Does nothing when no voice has that id.
    void withVoice(int id, const std::function<void(Voice&)>& change);
    void forEachVoice(const std::function<void(Voice&)>& change);
    void stopIf(const std::function<bool(const Voice&)>& shouldStop);

private:
    std::unique_lock<std::mutex> lockUpToDate();
    void followClock();
    int takeId();

    std::mutex mutex;
    std::vector<Voice> voices;
    bool hasDevice = false;
    long long clockFrame = 0;
    int lastId = 0;
};
