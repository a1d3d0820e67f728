#pragma once

#include "platform/render/EngineParticleSystem.h"
#include "story/stage/objects/LevelObject.h"

/// A particle effect in a place, which can start again for ever. GL thread only.
class LevelParticleEmitter : public LevelNode<EngineParticleSystem> {
public:
    using LevelNode::init;
    bool init(EngineDictionary* entry, GameLayer* layer) override;

    /// Starts emitting anew, and again after each run if the entry asks for a loop.
    void runInLoop();

private:
    std::string particleFile;
    bool loop = false;
    float loopDelay = 0;
};
