/*
 * Passes each call of the playback interface straight on to `EngineAudio`. It has no fields: ids
 * and volumes live in the engine, and a second object would act on the same sounds.
 */
#pragma once

#include "platform/audio/EngineAudio.h"
#include "ui/sound/AudioPlaybackHandler.h"

/// Plays through the engine, which makes no difference between music and effects. GL thread only.
class OpenALAudioPlayback final : public AudioPlaybackHandler {
public:
    int playMusic(const std::string& path, bool loop, float volume) override {
        return EngineAudio::play(path, loop, volume);
    }
    // Same call as for music, so ids of both kinds come from one source, and `stop` or `setVolume`
    // takes either.
    int playEffect(const std::string& path, bool loop, float volume) override {
        return EngineAudio::play(path, loop, volume);
    }
    void preloadEffect(const std::string& path) override { EngineAudio::preload(path); }
    void preloadMusic(const std::string& path) override { EngineAudio::preload(path); }
    void setVolume(int id, float volume) override { EngineAudio::setVolume(id, volume); }
    float getVolume(int id) override { return EngineAudio::getVolume(id); }
    void pause(int id) override { EngineAudio::pause(id); }
    void pauseAll() override { EngineAudio::pauseAll(); }
    void resume(int id) override { EngineAudio::resume(id); }
    void resumeAll() override { EngineAudio::resumeAll(); }
    void stop(int id) override { EngineAudio::stop(id); }
    void stopAll() override { EngineAudio::stopAll(); }
    // The engine takes a group of ids to spare; here it is just the one.
    void stopAllExclude(int id) override { EngineAudio::stopAllExclude({id}); }
    void end() override { EngineAudio::end(); }
};
