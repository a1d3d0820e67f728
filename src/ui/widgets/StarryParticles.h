#pragma once

#include <random>

#include "platform/scene/EngineNode.h"

/// A twinkling field of up to three stars, which fade in and out at random places, most of them near its middle.
/// GL thread only.
class StarryParticles : public EngineNode {
public:
    static StarryParticles* create(EngineSize size) { return createObjectFunction<StarryParticles>(size); }
    using EngineNode::init;
    virtual bool init(EngineSize size);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;

private:
    void addParticle();
    void removeParticle(EngineNode* star);
    float drawPlaceFraction();

    float spawnClock = 0;
    std::vector<AutoManagedPtr<EngineNode>> stars;
    std::minstd_rand placeGenerator;
    std::normal_distribution<float> placeDistribution;
};
