/*
 * Builds one playback back end, shares it between the effects and the music manager, and forwards
 * calls to whichever of them is concerned. It also ties the two together: a voice-over ducks the
 * music first, each manager reaches the other through this object, and the fades come back through
 * its volume setters.
 */
#include "ui/sound/SoundManager.h"

#include <cmath>

#include "ui/UiHost.h"
#include "ui/sound/MusicManager.h"
#include "ui/sound/OpenALAudioPlayback.h"
#include "ui/sound/SoundEffectsManager.h"

SoundManager* SoundManager::create() {
    return createObjectFunction<SoundManager>();
}

std::shared_ptr<AudioPlaybackHandler> SoundManager::createAudioPlayback() {
    return std::make_shared<OpenALAudioPlayback>();
}

// The back end has to be declared first, since members are initialised in that order and both
// managers receive it.
SoundManager::SoundManager()
    : audioPlayback(createAudioPlayback()),
      effects(makeManaged<SoundEffectsManager>(*this, audioPlayback)),
      music(makeManaged<MusicManager>(*this, audioPlayback)) {
    addChild(effects);
    addChild(music);
}

// Defined here because the manager types are incomplete in the header.
SoundManager::~SoundManager() = default;

void SoundManager::endAudioEngine() {
    audioPlayback->end();
}

void SoundManager::pauseAllSounds() {
    // Only the audio halts; fades and delays are actions, which this call does not stop.
    audioPlayback->pauseAll();
}

void SoundManager::resumeAllSounds() {
    audioPlayback->resumeAll();
}

void SoundManager::playBackgroundMusic(const std::string& name, bool /*loop*/, float fadeOut, float fadeIn,
                                       float delay) {
    music->playBackgroundMusic(name, fadeOut, fadeIn, delay);
}

void SoundManager::fadeInbackgroundMusic(const std::string& name, float fadeIn) {
    music->fadeInbackgroundMusic(name, fadeIn);
}

void SoundManager::fadeOutBackgroundMusic(float fadeOut) {
    music->fadeOutBackgroundMusic(fadeOut);
}

void SoundManager::pauseBackgroundMusic() {
    music->pauseBackgroundMusic();
}

void SoundManager::startBackgroundMusic() {
    music->musicPlay();
}

void SoundManager::resumeBackgroundMusic() {
    music->resumeBackgroundMusic();
}

void SoundManager::stopBackgroundMusic() {
    music->stopBackgroundMusic();
}

void SoundManager::setBackgroundMusicVolume(float level) {
    music->setBackgroundMusicVolume(level);
}

const std::string& SoundManager::getCurrentBgMusic() const {
    return music->getCurrentBackgroundMusic();
}

int SoundManager::getMainMenuMusicId() {
    return MusicManager::getMainMenuMusicId();
}

const std::string& SoundManager::getCurrentMainMenuMusicName() {
    return music->getCurrentMainMenuMusicName();
}

int SoundManager::playEffect(const std::string& name) {
    return effects->playEffect(name, false);
}

void SoundManager::stopEffect(int id) {
    effects->stopEffect(id);
}

int SoundManager::playMusicEffect(const std::string& name) {
    const float volume = UiHost::get().getMusicVolume();
    // Goes past both managers, so a track change or fade leaves a jingle alone, but
    // `stopAllEffects` ends it.
    return volume > 0 ? audioPlayback->playEffect(name, false, volume) : EngineAudio::kNotPlayedId;
}

void SoundManager::playVoiceover(const std::string& name, float duration) {
    // With an empty name no line follows, so the music is not lowered.
    if (!name.empty()) music->duckBackgroundMusic(duration);
    effects->playVoiceover(name, duration);
}

void SoundManager::stopVoiceover() {
    effects->stopVoiceover();
}

void SoundManager::setVoiceoverVolume(float level) {
    effects->setVoiceoverVolume(level);
}

float SoundManager::getRemainingFadeDuration(float fullDuration, float fullFrom, float fullTo, float from, float to) {
    // An empty span would divide by zero and counts as 0 s. With 2 s for 0 to 1, going from 0.75
    // to 0.5 takes 2 * 0.25 = 0.5 s; the direction makes no difference.
    return fullTo == fullFrom ? 0 : fullDuration * std::abs((to - from) / (fullTo - fullFrom));
}
