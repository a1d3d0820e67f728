#pragma once

#include <string>

/// The back end that the sound managers play through. Sounds are known by the ids it hands out. GL thread only.
class AudioPlaybackHandler {
public:
    virtual int playMusic(const std::string& path, bool loop, float volume) = 0;
    virtual int playEffect(const std::string& path, bool loop, float volume) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    /// Readies a track that is about to play.
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void setVolume(int id, float volume) = 0;
    virtual float getVolume(int id) = 0;
    virtual void pause(int id) = 0;
    virtual void pauseAll() = 0;
    virtual void resume(int id) = 0;
    virtual void resumeAll() = 0;
    virtual void stop(int id) = 0;
    virtual void stopAll() = 0;
    /// Stops every sound but that one.
    virtual void stopAllExclude(int id) = 0;
    virtual void end() = 0;

protected:
    ~AudioPlaybackHandler() = default;
};
