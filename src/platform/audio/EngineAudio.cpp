/*
 * Turns calls by path or id into operations on the mixer's voices. Playing resolves the path, gets
 * a source from the shared library and hands both to the mixer as a new voice, whose id is the
 * caller's only hold on it. Later calls look the voice up by that id, or go over all voices, where
 * pausing, resuming and stopping pass over those of videos.
 */
#include "platform/audio/EngineAudio.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/files/EngineFileUtils.h"

namespace {

using Voice = AudioMixer::Voice;

SoundLibrary& library() {
    static SoundLibrary sounds;
    return sounds;
}

std::shared_ptr<SoundSource> openSound(const std::string& path) {
    const std::string fullPath = EngineFileUtils::get().fullPathForFilename(path);
    return fullPath.empty() ? nullptr : library().open(fullPath);
}

float clampVolume(float volume) {
    // 1.7 becomes 1 and -0.2 becomes 0; NaN fails the comparison and also becomes 0.
    return volume > 0 ? std::min(volume, 1.f) : 0;
}

void setAllPaused(bool paused) {
    AudioMixer::get().forEachVoice([paused](Voice& voice) {
        if (!voice.belongsToVideo) voice.paused = paused;
    });
}

}  // namespace

int EngineAudio::play(const std::string& path, bool loop, float volume) {
    std::shared_ptr<SoundSource> source = openSound(path);
    if (!source) return kInvalidId;
    // The voice is named by the path as given, not the resolved one, because getPlayingPaths
    // reports that name.
    return AudioMixer::get().start(
        {.name = path, .source = std::move(source), .volume = clampVolume(volume), .loops = loop});
}

void EngineAudio::preload(const std::string& path) {
    const std::string fullPath = EngineFileUtils::get().fullPathForFilename(path);
    if (!fullPath.empty()) library().preload(fullPath);
}

bool EngineAudio::isPrepared(const std::string& path) {
    const std::string fullPath = EngineFileUtils::get().fullPathForFilename(path);
    return !fullPath.empty() && library().isPrepared(fullPath);
}

void EngineAudio::setVolume(int id, float volume) {
    // The mixer glides to the new volume during the next pull.
    AudioMixer::get().withVoice(id, [volume](Voice& voice) { voice.volume = clampVolume(volume); });
}

float EngineAudio::getVolume(int id) {
    float volume = 0;
    AudioMixer::get().withVoice(id, [&](Voice& voice) { volume = voice.volume; });
    return volume;
}

EngineAudio::State EngineAudio::getState(int id) {
    State state = State::Stopped;
    // A finished voice is removed before the lookup, so its state stays Stopped.
    AudioMixer::get().withVoice(id, [&](Voice& voice) { state = voice.paused ? State::Paused : State::Playing; });
    return state;
}

std::vector<std::string> EngineAudio::getPlayingPaths() {
    std::vector<std::string> paths;
    AudioMixer::get().forEachVoice([&](Voice& voice) {
        // Video voices are listed too, and a path played twice appears twice.
        if (!voice.paused) paths.push_back(voice.name);
    });
    return paths;
}

void EngineAudio::pause(int id) {
    AudioMixer::get().withVoice(id, [](Voice& voice) { voice.paused = true; });
}

void EngineAudio::pauseAll() {
    setAllPaused(true);
}

void EngineAudio::resume(int id) {
    AudioMixer::get().withVoice(id, [](Voice& voice) { voice.paused = false; });
}

void EngineAudio::resumeAll() {
    setAllPaused(false);
}

void EngineAudio::stop(int id) {
    // Unlike stopAll, this also reaches a video's voice if its id is given.
    AudioMixer::get().stopIf([id](const Voice& voice) { return voice.id == id; });
}

void EngineAudio::stopAll() {
    stopAllExclude({});
}

void EngineAudio::stopAllExclude(const std::vector<int>& ids) {
    AudioMixer::get().stopIf(
        [&](const Voice& voice) { return !voice.belongsToVideo && std::ranges::find(ids, voice.id) == ids.end(); });
}

void EngineAudio::end() {
    // Voices share ownership of their sources, so they go first; otherwise a source in use would
    // outlive the clearing of the library.
    AudioMixer::get().stopIf([](const Voice&) { return true; });
    library().clear();
}
