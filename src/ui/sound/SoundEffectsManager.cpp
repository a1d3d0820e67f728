/*
 * Starts short sounds directly, and runs the voice-over as a list of timed steps in
 * `voiceoverTaggedAction`, whose busy time stands for the channel's. A new line fades out and
 * stops the one before, waits for the ducking delay that `MusicManager` reckons, then starts its
 * sound and holds the channel for its duration. `voiceoverLevel` is where the next fade-out sets
 * out from; the fades update it through `SoundManager`.
 */
#include "ui/sound/SoundEffectsManager.h"

#include <array>
#include <utility>

#include "platform/base/EngineNotificationCenter.h"
#include "platform/input/EngineMenuItem.h"
#include "ui/UiHost.h"
#include "ui/sound/AudioPlaybackHandler.h"
#include "ui/sound/MusicManager.h"
#include "ui/sound/SoundFadeTo.h"
#include "ui/sound/SoundNotifications.h"

namespace {

constexpr std::array kPreloadedEffects{
    kClickSound,
    "2903_premium_choice.m4a",
    "2916_shine_swipe.m4a",
    "2913_ui_reward_gem_appear.m4a",
    "2917_daily_collect_1.m4a",
    "2917_daily_collect_2.m4a",
    "2917_daily_collect_3.m4a",
    kBarFeedbackSound,
};

float effectsVolume() {
    return UiHost::get().getSoundEffectsVolume();
}

}  // namespace

// `MusicManager` does not exist yet when this runs, as `SoundManager` creates it second;
// `getMusicManager` may be called only later.
SoundEffectsManager::SoundEffectsManager(SoundManager& owner, std::shared_ptr<AudioPlaybackHandler> playback)
    : soundManager(owner),
      audioPlayback(std::move(playback)),
      voiceoverTaggedAction(makeManaged<TaggedAction<VoiceoverActionTag>>()) {
    addChild(voiceoverTaggedAction);
    preloadSounds();
    subscribeToEvents();
}

void SoundEffectsManager::preloadSounds() {
    for (const char* effect : kPreloadedEffects) preloadEffect(effect);
}

void SoundEffectsManager::subscribeToEvents() {
    for (const char* event : {kNotificationShowMainMenu, kNotificationConversationEnded}) {
        EngineNotificationCenter::get().addObserver(this, &SoundEffectsManager::stopAllEffects, event);
    }
}

// Effects

int SoundEffectsManager::playEffect(const std::string& name, bool loop) {
    const float volume = effectsVolume();
    return volume > 0 ? audioPlayback->playEffect(name, loop, volume) : EngineAudio::kNotPlayedId;
}

void SoundEffectsManager::stopEffect(int id) {
    audioPlayback->stop(id);
}

void SoundEffectsManager::preloadEffect(const std::string& name) {
    audioPlayback->preloadEffect(name);
}

void SoundEffectsManager::stopAllEffects() {
    // Spares only the current track, so jingles from `playMusicEffect` and a speaking voice-over
    // stop as well.
    audioPlayback->stopAllExclude(soundManager.getMusicManager().getMusicAudioId());
}

// The voice-over

void SoundEffectsManager::playVoiceover(const std::string& name, float duration) {
    // The play step reads this field when its turn comes, after the old line has been faded out.
    voiceoverName = name;
    if (name.empty()) return;

    EngineActionList steps;
    if (voiceoverTaggedAction->isBusy()) {
        voiceoverTaggedAction->stop();
        EngineNotificationCenter::get().postNotification(kNotificationVoiceoverInterrupted);
        voiceoverAddFadeOutActions(steps);
    }
    steps.push_back(EngineDelayTime::create(soundManager.getMusicManager().duckingVoiceoverDelayDuration()));
    steps.push_back(CallLambda::create([this] { voiceoverPlayEffect(); }));
    // Nothing happens in this step; it keeps the channel busy while the line is spoken. At an
    // effects volume of 1, a line of 3 s that interrupts another takes the channel for up to 0.1 +
    // 0.05 + 0.05 + 3 = 3.2 s.
    steps.push_back(EngineDelayTime::create(duration));
    voiceoverTaggedAction->run(steps, VoiceoverActionTag::Voiceover);
}

// No notification is posted here, unlike when a new line interrupts; the fade-out runs alone,
// under the tag `None`.
void SoundEffectsManager::stopVoiceover() {
    if (!voiceoverTaggedAction->isBusy()) return;
    EngineActionList steps;
    voiceoverAddFadeOutActions(steps);
    voiceoverTaggedAction->run(steps, VoiceoverActionTag::None);
}

void SoundEffectsManager::voiceoverAddFadeOutActions(EngineActionList& steps) {
    if (voiceoverLevel > 0) {
        if (voiceoverFadeOutTime > 0) {
            // Half the level takes half the time: from 0.4 at an effects volume of 0.8, the 0.1 s
            // become 0.05 s.
            steps.push_back(
                createSoundEffectsFadeToAction(voiceoverFadeOutTime, effectsVolume(), 0, voiceoverLevel, 0));
        } else {
            steps.push_back(CallLambda::create([this] { setVoiceoverMinVolume(); }));
        }
    }
    steps.push_back(CallLambda::create([this] { voiceoverStop(); }));
    steps.push_back(EngineDelayTime::create(voiceoverRestoreDelay));
    steps.push_back(CallLambda::create([this] { setVoiceoverMaxVolume(); }));
}

void SoundEffectsManager::voiceoverPlayEffect() {
    setVoiceoverMaxVolume();
    // At an effects volume of 0 the sound is still started, at volume 0, and the channel keeps its
    // time.
    voiceoverAudioId = audioPlayback->playEffect(voiceoverName, false, voiceoverLevel);
}

void SoundEffectsManager::voiceoverStop() {
    audioPlayback->stop(std::exchange(voiceoverAudioId, EngineAudio::kNoneId));
}

void SoundEffectsManager::setVoiceoverMaxVolume() {
    voiceoverLevel = effectsVolume();
}

void SoundEffectsManager::setVoiceoverVolume(float level) {
    voiceoverLevel = level;
    audioPlayback->setVolume(voiceoverAudioId, effectsVolume() * level);
}

EngineActionInterval* SoundEffectsManager::createSoundEffectsFadeToAction(float fullDuration, float fullFrom,
                                                                          float fullTo, float from, float to) {
    return SoundEffectsFadeTo::create(SoundManager::getRemainingFadeDuration(fullDuration, fullFrom, fullTo, from, to),
                                      from, to);
}

std::optional<float> SoundEffectsManager::getRemainingVoiceoverTime() const {
    // An empty result and 0 differ: `MusicManager` takes the ducking path for a time of 0 too.
    if (!voiceoverTaggedAction->isBusy()) return std::nullopt;
    return voiceoverTaggedAction->getRemainingTime();
}
