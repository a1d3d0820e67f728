#pragma once

#include <cmath>

#include "platform/actions/EngineAction.h"
#include "ui/sound/SoundManager.h"

/// Moves a level from one value to another, handing each step to a setter of the `SoundManager`. GL thread only.
template <void (SoundManager::*setLevel)(float)>
class SoundFadeTo : public EngineActionInterval {
public:
    static SoundFadeTo* create(float duration, float from, float to) {
        return createObjectFunction<SoundFadeTo>(duration, from, to);
    }

    bool init(float seconds, float from, float to) {
        startLevel = from;
        endLevel = to;
        return initWithDuration(seconds);
    }

    SoundFadeTo* clone() const override { return copyOfAction(*this); }

    void update(float progress) override {
        SoundManager* sounds = SoundManager::get();
        if (sounds && getTarget()) (sounds->*setLevel)(std::lerp(startLevel, endLevel, progress));
    }

private:
    float startLevel = 0;
    float endLevel = 0;
};

using MusicFadeTo = SoundFadeTo<&SoundManager::setBackgroundMusicVolume>;
using SoundEffectsFadeTo = SoundFadeTo<&SoundManager::setVoiceoverVolume>;
