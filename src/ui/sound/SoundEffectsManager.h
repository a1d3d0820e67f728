#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/audio/EngineAudio.h"
#include "ui/sound/TaggedAction.h"

class AudioPlaybackHandler;
class SoundManager;

inline constexpr char kBarFeedbackSound[] = "2922_ui_bar_feedback.m4a";

/// Plays short sounds at the player's effects volume, and runs the one voice-over channel: a new line fades the old one
/// out and waits for the music to be lowered. GL thread only.
class SoundEffectsManager : public EngineNode {
public:
    enum class VoiceoverActionTag { None, Voiceover };

    SoundEffectsManager(SoundManager& owner, std::shared_ptr<AudioPlaybackHandler> playback);

    /// The audio id, or 0 when the player has turned effects off.
    int playEffect(const std::string& name, bool loop);
    void stopEffect(int id);
    void preloadEffect(const std::string& name);
    /// Everything but the music. The voice-over channel stays busy for its time.
    void stopAllEffects();

    /// The channel is busy for `duration` seconds; a longer sound plays out.
    void playVoiceover(const std::string& name, float duration);
    void stopVoiceover();
    void setVoiceoverVolume(float level);
    /// Seconds; nothing while the channel is free.
    std::optional<float> getRemainingVoiceoverTime() const;
    int getVoiceoverAudioId() const { return voiceoverAudioId; }

    /// A fade of the voice-over level, as long as the share of the full span that it covers.
    static EngineActionInterval* createSoundEffectsFadeToAction(float fullDuration, float fullFrom, float fullTo,
                                                                float from, float to);

private:
    void preloadSounds();
    void subscribeToEvents();
    void voiceoverAddFadeOutActions(EngineActionList& steps);
    void voiceoverPlayEffect();
    void voiceoverStop();
    void setVoiceoverMinVolume() { voiceoverLevel = 0; }
    void setVoiceoverMaxVolume();

    SoundManager& soundManager;
    std::shared_ptr<AudioPlaybackHandler> audioPlayback;
    AutoManagedPtr<TaggedAction<VoiceoverActionTag>> voiceoverTaggedAction;

    std::string voiceoverName;
    int voiceoverAudioId = EngineAudio::kNoneId;
    float voiceoverLevel = 1;
    /// Seconds: from the effects volume down to nothing, and the pause after it.
    float voiceoverFadeOutTime = 0.1f;
    float voiceoverRestoreDelay = 0.05f;
};
