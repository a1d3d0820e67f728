#pragma once

#include <memory>
#include <string>

#include "core/app/Current.h"
#include "platform/scene/EngineNode.h"

class AudioPlaybackHandler;
class MusicManager;
class SoundEffectsManager;

/// All of the game's sound: one track of music, effects, jingles and one voice-over, at the player's volumes. Its fades
/// are actions, so they advance only while it hangs in the running scene. GL thread only.
class SoundManager : public EngineNode, public Current<SoundManager> {
public:
    /// As a fade time or delay: take the one that the parameters give.
    static constexpr float kDefaultTime = -1;

    static SoundManager* create();
    static std::shared_ptr<AudioPlaybackHandler> createAudioPlayback();
    SoundManager();
    ~SoundManager() override;

    void endAudioEngine();
    void pauseAllSounds();
    void resumeAllSounds();

    // Music

    /// Fades the old track out, waits, and fades the new one in; an empty name leaves silence. Music always loops.
    void playBackgroundMusic(const std::string& name, bool loop = true, float fadeOut = kDefaultTime,
                             float fadeIn = kDefaultTime, float delay = kDefaultTime);
    void fadeInbackgroundMusic(const std::string& name, float fadeIn);
    void fadeOutBackgroundMusic(float fadeOut);
    /// Stops the track but remembers it, for `startBackgroundMusic` to play it from its beginning.
    void pauseBackgroundMusic();
    void startBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    /// A level from 0 to 1, by which the player's music volume is multiplied.
    void setBackgroundMusicVolume(float level);
    void setMusicToSettingsVolume() { setBackgroundMusicVolume(1); }
    /// Empty when there is no track.
    const std::string& getCurrentBgMusic() const;
    /// The download item of the main menu's track; 0 when it is the one that ships with the game.
    static int getMainMenuMusicId();
    const std::string& getCurrentMainMenuMusicName();

    // Effects and voice-over

    /// The audio id, or 0 when the player has turned effects off.
    int playEffect(const std::string& name);
    void stopEffect(int id);
    /// A jingle that belongs with the music and has its volume. The audio id, or 0 when the music is off.
    int playMusicEffect(const std::string& name);
    /// Lowers the music, then speaks. `duration` is the length of the file in seconds.
    void playVoiceover(const std::string& name, float duration);
    void stopVoiceover();
    void setVoiceoverVolume(float level);

    /// How long a fade takes at the pace of one that goes from `fullFrom` to `fullTo` in `fullDuration`.
    static float getRemainingFadeDuration(float fullDuration, float fullFrom, float fullTo, float from, float to);

    MusicManager& getMusicManager() const { return *music; }
    SoundEffectsManager& getSoundEffectsManager() const { return *effects; }

private:
    std::shared_ptr<AudioPlaybackHandler> audioPlayback;
    AutoManagedPtr<SoundEffectsManager> effects;
    AutoManagedPtr<MusicManager> music;
};
