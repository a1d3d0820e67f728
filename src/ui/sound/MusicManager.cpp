/*
 * Moves the music between tracks and levels by lists of timed steps that `taggedAction` runs. A
 * track change fades out and stops the old track, waits, starts the new one silent and brings it
 * up to the ducking level; its callback then either ducks for a voice-over still in progress or
 * goes on to full level. The play and stop steps read `currentBackgroundMusic` and `musicAudioId`
 * when they run, not when they are listed.
 */
#include "ui/sound/MusicManager.h"

#include <algorithm>
#include <utility>

#include "platform/base/ValueAccessors.h"
#include "ui/UiHost.h"
#include "ui/sound/AudioPlaybackHandler.h"
#include "ui/sound/SoundEffectsManager.h"
#include "ui/sound/SoundFadeTo.h"

namespace {

constexpr const char* kShippedMainMenuMusic = "2999_mainmenu.m4a";

float musicVolume() {
    return UiHost::get().getMusicVolume();
}

/// A fade that takes no time sets its end level at once.
MusicFadeTo* createMusicFadeToAction(float fullDuration, float fullFrom, float fullTo, float from, float to) {
    return MusicFadeTo::create(SoundManager::getRemainingFadeDuration(fullDuration, fullFrom, fullTo, from, to), from,
                               to);
}

}  // namespace

MusicManager::MusicManager(SoundManager& owner, std::shared_ptr<AudioPlaybackHandler> playback)
    : soundManager(owner),
      audioPlayback(std::move(playback)),
      taggedAction(makeManaged<TaggedAction<MusicActionTag>>()) {
    addChild(taggedAction);
}

// Changing the track

void MusicManager::playBackgroundMusic(const std::string& name, float fadeOut, float fadeIn, float delay) {
    // Steps left from an earlier change or ducking would otherwise work on the new track.
    // `hadTrack` has to be read before the name is overwritten.
    taggedAction->stop();
    const bool hadTrack = !currentBackgroundMusic.empty();
    currentBackgroundMusic = name;
    trackChangingSetFadeTimes(fadeOut, fadeIn, delay);

    EngineActionList steps;
    trackChangingAddFadeOutActions(steps, hadTrack);
    if (!name.empty()) {
        // The old track fades out and a pause may follow, while a worker opens the new one.
        audioPlayback->preloadMusic(name);
        trackChangingAddFadeInToDuckingVolumeActions(steps);
        taggedAction->run(steps, MusicActionTag::TrackChanging,
                          [this] { trackChangingFadeInToDuckingVolumeFinished(); });
    } else if (!steps.empty()) {
        taggedAction->run(steps, MusicActionTag::TrackChanging);
    }
}

// A time of 0 is valid and makes the change immediate; only negative values fall back to the
// parameters. The fields outlive the call because `trackChangingFadeInToMaxVolume` needs the
// fade-in time later.
void MusicManager::trackChangingSetFadeTimes(float fadeOut, float fadeIn, float delay) {
    const EngineValueMap& defaults = valueMapForKey(UiHost::get().getParameters(), "defaultMusicValues");
    trackChangingFadeOutTime = fadeOut >= 0 ? fadeOut : floatForKey(defaults, "fadeOutDuration");
    trackChangingFadeInTime = fadeIn >= 0 ? fadeIn : floatForKey(defaults, "fadeInDuration");
    trackChangingDelay = delay >= 0 ? delay : floatForKey(defaults, "delayDuration");
}

void MusicManager::trackChangingAddFadeOutActions(EngineActionList& steps, bool hadTrack) {
    const float volume = trackVolume();
    if (volume > 0) {
        // Sound without a name is left from a fade to silence; it is cut at once rather than faded
        // again.
        if (trackChangingFadeOutTime > 0 && hadTrack) {
            steps.push_back(createMusicFadeOutAction(volume, 0));
        } else {
            steps.push_back(CallLambda::create([this] { musicToMinVolume(); }));
        }
    }
    // A track that was fading out to silence has lost its name, but it still plays.
    if (musicAudioId != EngineAudio::kNoneId) steps.push_back(CallLambda::create([this] { musicStop(); }));
}

void MusicManager::trackChangingAddFadeInToDuckingVolumeActions(EngineActionList& steps) {
    steps.push_back(EngineDelayTime::create(trackChangingDelay));
    // It starts silent, since the sound device may take samples before the fade's first step.
    steps.push_back(CallLambda::create([this] { musicPlay(0); }));
    if (trackChangingFadeInTime > 0) {
        steps.push_back(createMusicFadeInAction(0, duckingVolume));
    } else {
        steps.push_back(CallLambda::create([this] { musicToDuckingVolume(); }));
    }
}

// The rise pauses at the ducking level to look for a voice-over, which could not duck during the
// change. `duckBackgroundMusic` acts only if the `TrackChanging` tag is gone when this runs.
void MusicManager::trackChangingFadeInToDuckingVolumeFinished() {
    if (const auto remaining = soundManager.getSoundEffectsManager().getRemainingVoiceoverTime()) {
        duckBackgroundMusic(*remaining);
    } else {
        trackChangingFadeInToMaxVolume();
    }
}

void MusicManager::trackChangingFadeInToMaxVolume() {
    EngineActionList steps;
    if (trackChangingFadeInTime > 0) {
        // At a music volume of 1 and a fade-in time of 2 s, the rise from 0 to 0.5 took 1 s, and
        // this one from 0.5 to 1 takes the other.
        steps.push_back(createMusicFadeInAction(duckingVolume, 1));
    } else {
        steps.push_back(CallLambda::create([this] { musicToMaxVolume(); }));
    }
    // Under this tag, unlike `TrackChanging`, a voice-over may duck the music during the rise.
    taggedAction->run(steps, MusicActionTag::FadeInToMaxVolume);
}

EngineActionInterval* MusicManager::createMusicFadeOutAction(float from, float to) const {
    return createMusicFadeToAction(trackChangingFadeOutTime, musicVolume(), 0, from, to);
}

EngineActionInterval* MusicManager::createMusicFadeInAction(float from, float to) const {
    return createMusicFadeToAction(trackChangingFadeInTime, 0, musicVolume(), from, to);
}

// Ducking

void MusicManager::duckBackgroundMusic(float duration) {
    if (!duckingCanExecute()) return;

    EngineActionList steps;
    duckingAddFadeOutActions(steps);
    // The hold is counted from the end of the fade-out, so the fade's time is taken off the
    // voice-over's delay. From level 1 at a music volume of 1, a line of 3 s gives 5 + 0.05 - 0.05
    // + 3 = 8 s.
    const float hold = duckingHoldTime + duckingVoiceoverDelayDuration() - duckingFadeOutDuration() + duration;
    if (hold > 0) steps.push_back(EngineDelayTime::create(hold));
    duckingAddFadeInActions(steps);
    taggedAction->run(steps, MusicActionTag::Ducking);
}

/// A track change ducks at its end, if a voice-over still speaks then.
bool MusicManager::duckingCanExecute() const {
    // A silent track is left alone, since the rise that ends a ducking would bring it up to full
    // level.
    return !isMusicMuted() && taggedAction->getCurrentTag() != MusicActionTag::TrackChanging;
}

void MusicManager::duckingAddFadeOutActions(EngineActionList& steps) {
    const float volume = trackVolume();
    if (volume <= duckingVolume) return;
    if (duckingFadeOutTime > 0) {
        steps.push_back(MusicFadeTo::create(duckingFadeOutDuration(), volume, duckingVolume));
    } else {
        steps.push_back(CallLambda::create([this] { musicToDuckingVolume(); }));
    }
}

void MusicManager::duckingAddFadeInActions(EngineActionList& steps) {
    if (duckingFadeInTime > 0) {
        steps.push_back(MusicFadeTo::create(duckingFadeInTime, duckingVolume, 1));
    } else {
        steps.push_back(CallLambda::create([this] { musicToMaxVolume(); }));
    }
}

float MusicManager::duckingFadeOutDuration() const {
    return SoundManager::getRemainingFadeDuration(duckingFadeOutTime, 1, duckingVolume, trackVolume(), duckingVolume);
}

float MusicManager::duckingVoiceoverDelayDuration() const {
    // The delay shrinks with the part of the fade-out that is already done. At a track volume of
    // 0.75 the fade needs 0.025 s of its 0.05 s, so the voice-over waits 0.05 - 0.025 = 0.025 s.
    return std::max(duckingVoiceoverDelay - (duckingFadeOutTime - duckingFadeOutDuration()), 0.f);
}

// The playing track

void MusicManager::musicPlay(float level) {
    // The next statement overwrites the id, after which the old loop could no longer be stopped by
    // it.
    musicStop();
    musicAudioId = audioPlayback->playMusic(currentBackgroundMusic, true, musicVolume() * level);
}

void MusicManager::musicStop() {
    audioPlayback->stop(std::exchange(musicAudioId, EngineAudio::kNoneId));
}

void MusicManager::pauseBackgroundMusic() {
    // Stopped first, or a pending step could start or raise a track after the pause.
    taggedAction->stop();
    audioPlayback->stop(musicAudioId);
}

void MusicManager::resumeBackgroundMusic() {
    if (!currentBackgroundMusic.empty() && musicVolume() > 0) audioPlayback->resume(musicAudioId);
}

void MusicManager::stopBackgroundMusic() {
    currentBackgroundMusic.clear();
    musicStop();
    taggedAction->stop();
}

void MusicManager::setBackgroundMusicVolume(float level) {
    audioPlayback->setVolume(musicAudioId, musicVolume() * level);
}

float MusicManager::trackVolume() const {
    return audioPlayback->getVolume(musicAudioId);
}

// The main menu's track

int MusicManager::getMainMenuMusicId() {
    return intForKey(UiHost::get().getParameters(), "mainMenuMusicId");
}

std::string MusicManager::getMainMenuMusicName() {
    UiHost& host = UiHost::get();
    const int itemId = getMainMenuMusicId();
    const bool isDownloaded = itemId > 0 && host.isDownloadItemDownloaded(itemId);
    const std::string name = isDownloaded ? stringForKey(host.getParameters(), "mainMenuMusicName") : "";
    // An item id of 0, a missing download and an empty name all lead to the shipped track.
    return name.empty() ? kShippedMainMenuMusic : name;
}

const std::string& MusicManager::getCurrentMainMenuMusicName() {
    if (currentMainMenuMusicName.empty()) currentMainMenuMusicName = getMainMenuMusicName();
    return currentMainMenuMusicName;
}
