/*
 * Builds a particle effect from a place entry and restarts it on a timer. `init` loads the
 * effect's file first and then lays the entry's values over it, because `runInLoop` reads the
 * final duration.
 */
#include "story/stage/objects/LevelParticleEmitter.h"

#include "core/codec/VeskObjectFactory.h"
#include "platform/actions/Actions.h"

namespace {

const FactoryRegister<LevelParticleEmitter> factoryReg("LevelParticleEmitter");

EngineColor4F withAlphaOf(const EngineDictionary& entry, const char* key, EngineColor4F color) {
    color.a = entry.floatForKey(key, color.a);
    return color;
}

}  // namespace

bool LevelParticleEmitter::init(EngineDictionary* entry, GameLayer* layer) {
    particleFile = entry->stringForKey("fileName");
    if (!LevelObject::init(entry, layer) || !initWithFile(particleFile)) return false;

    loadFromDict(entry, kUnscaled);
    if (const int positionType = entry->intForKey("positionType", -1); positionType >= 0)
        setPositionType(static_cast<PositionType>(positionType));
    // The loaded colour's own alpha is the fallback, so an entry without the key keeps it.
    setStartColor(withAlphaOf(*entry, "startOpacity", getStartColor()));
    setEndColor(withAlphaOf(*entry, "endOpacity", getEndColor()));

    loop = entry->intForKey("loop") != 0;
    loopDelay = entry->floatForKey("loopDelay");
    runInLoop();
    return true;
}

void LevelParticleEmitter::runInLoop() {
    // Drops the repeat of an earlier call, which would otherwise go on beside the new one.
    stopAllActions();
    resetSystem();

    // An endless effect has a negative duration, and would be wiped in every frame.
    const float period = getDuration() + loopDelay;
    // A duration of 2 with a delay of 0.5 restarts every 2.5 seconds.
    if (!loop || period <= 0) return;
    runAction(EngineRepeatForever::create(
        EngineSequence::create(EngineDelayTime::create(period), CallLambda::create([this] { resetSystem(); }))));
}
