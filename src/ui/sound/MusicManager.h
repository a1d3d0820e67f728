#pragma once

#include <memory>
#include <string>

#include "platform/audio/EngineAudio.h"
#include "ui/sound/TaggedAction.h"

class AudioPlaybackHandler;
class SoundManager;

/// Plays one looping track at a time, fades from one to the next, and lowers ("ducks") it under a voice-over. The track
/// has a level from 0 to 1, by which the player's music volume is multiplied. GL thread only.
class MusicManager : public EngineNode {
public:
    enum class MusicActionTag { None, TrackChanging, FadeInToMaxVolume, Ducking };

    MusicManager(SoundManager& owner, std::shared_ptr<AudioPlaybackHandler> playback);

    /// A negative time is taken from the parameters. Asking for the playing track restarts it.
    void playBackgroundMusic(const std::string& name, float fadeOut, float fadeIn, float delay);
    void fadeOutBackgroundMusic(float fadeOut) { playBackgroundMusic("", fadeOut, 0, 0); }
    void fadeInbackgroundMusic(const std::string& name, float fadeIn) { playBackgroundMusic(name, 0, fadeIn, 0); }
    /// Keeps the music low for a voice-over of `duration` seconds, and a while longer.
    void duckBackgroundMusic(float duration);
    /// How long a voice-over waits for a ducking that starts now.
    float duckingVoiceoverDelayDuration() const;

    /// Starts the current track from its beginning.
    void musicPlay(float level = 1);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    void setBackgroundMusicVolume(float level);
    void musicToMinVolume() { setBackgroundMusicVolume(0); }
    void musicToDuckingVolume() { setBackgroundMusicVolume(duckingVolume); }
    void musicToMaxVolume() { setBackgroundMusicVolume(1); }
    /// Whether the track is silent, which it is also while the player's music volume is 0.
    bool isMusicMuted() const { return trackVolume() == 0; }

    const std::string& getCurrentBackgroundMusic() const { return currentBackgroundMusic; }
    int getMusicAudioId() const { return musicAudioId; }

    static int getMainMenuMusicId();
    /// The track that the parameters name once it is downloaded, and until then the one that ships with the game.
    static std::string getMainMenuMusicName();
    /// The choice made at the first request, so that the menu's music does not change in the middle of a run.
    const std::string& getCurrentMainMenuMusicName();

private:
    void trackChangingSetFadeTimes(float fadeOut, float fadeIn, float delay);
    void trackChangingAddFadeOutActions(EngineActionList& steps, bool hadTrack);
    void trackChangingAddFadeInToDuckingVolumeActions(EngineActionList& steps);
    void trackChangingFadeInToDuckingVolumeFinished();
    void trackChangingFadeInToMaxVolume();
    EngineActionInterval* createMusicFadeOutAction(float from, float to) const;
    EngineActionInterval* createMusicFadeInAction(float from, float to) const;

    bool duckingCanExecute() const;
    float duckingFadeOutDuration() const;
    void duckingAddFadeOutActions(EngineActionList& steps);
    void duckingAddFadeInActions(EngineActionList& steps);

    void musicStop();
    /// The back end's volume. Fades set out from it as if it were a level.
    float trackVolume() const;

    SoundManager& soundManager;
    std::shared_ptr<AudioPlaybackHandler> audioPlayback;
    AutoManagedPtr<TaggedAction<MusicActionTag>> taggedAction;

    std::string currentBackgroundMusic;
    std::string currentMainMenuMusicName;
    int musicAudioId = EngineAudio::kNoneId;
    float trackChangingFadeOutTime = 0;
    float trackChangingDelay = 0;
    float trackChangingFadeInTime = 0;

    /// The music's level under a voice-over.
    float duckingVolume = 0.5f;
    // Seconds: down from level 1; until the voice-over starts, at most; from its end to the rise; and the rise.
    float duckingFadeOutTime = 0.05f;
    float duckingVoiceoverDelay = 0.05f;
    float duckingHoldTime = 5;
    float duckingFadeInTime = 1.5f;
};
