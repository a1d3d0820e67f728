/*
 * Collects frame time in a clock and adds a star sprite at each full interval unless the field is
 * full. A star runs one action sequence that brightens, grows and fades it, and ends in a callback
 * that removes it. The list of living stars is what the limit is checked against, so it has to
 * follow the children of the node.
 */
#include "ui/widgets/StarryParticles.h"

#include <algorithm>
#include <cstdlib>

#include "platform/actions/Actions.h"
#include "platform/render/EngineSprite.h"

namespace {

constexpr char kStarImage[] = "star_particle2.png";
constexpr std::size_t kMaxParticles = 3;

constexpr float kSpawnInterval = 0.45f;
constexpr float kBaseLifetime = 0.6667f;
constexpr float kLifetimeVariance = 0.1f;
/// Of a star with the base lifetime.
constexpr float kFadeInTime = 0.3f;

constexpr float kStartScale = 0.5f;
constexpr float kPeakScale = 0.8f;

constexpr float kPlaceDeviation = 2;
/// The draw that lands on the field's edge.
constexpr float kPlaceEdge = 4;

float drawLifetime() {
    const float spread = 2 * static_cast<float>(std::rand() / (RAND_MAX + 1.0)) - 1;
    return kBaseLifetime + kLifetimeVariance * spread;
}

// The rise keeps its share of the lifetime: 0.7667 s gives a rise of 0.345 s and leaves about
// 0.422 s for the fade.
EngineFiniteTimeAction* twinkle(float lifetime) {
    const float rise = kFadeInTime * lifetime / kBaseLifetime;
    auto* appear = EngineSpawn::create(EngineFadeIn::create(rise), EngineScaleTo::create(rise, kPeakScale));
    return EngineSequence::create(appear, EngineFadeOut::create(lifetime - rise));
}

}  // namespace

bool StarryParticles::init(EngineSize size) {
    if (!EngineNode::init()) return false;
    placeDistribution = std::normal_distribution<float>(0, kPlaceDeviation);
    setContentSize(size);
    setAnchorPoint(EngineVec2::CENTER);
    return true;
}

void StarryParticles::onEnter() {
    EngineNode::onEnter();
    spawnClock = 0;
    scheduleUpdate();
}

void StarryParticles::onExit() {
    EngineNode::onExit();
    unscheduleUpdate();
}

// Stars whose actions are stopped would never go, and keep new ones from coming.
void StarryParticles::cleanup() {
    for (EngineNode* star : std::exchange(stars, {})) star->removeFromParent();
    EngineNode::cleanup();
}

void StarryParticles::update(float dt) {
    // A long frame is caught up on: a dt of 1.0 on a clock at 0 makes two turns and leaves 0.1 for
    // the next frame.
    for (spawnClock += dt; spawnClock >= kSpawnInterval; spawnClock -= kSpawnInterval) {
        if (stars.size() < kMaxParticles) addParticle();
    }
}

void StarryParticles::addParticle() {
    EngineSprite* star = EngineSprite::create(kStarImage);
    if (!star) return;

    const EngineVec2 fraction{drawPlaceFraction(), drawPlaceFraction()};
    star->setPosition(fraction * getContentSize().toVec2());
    star->setOpacity(0);
    star->setScale(kStartScale);
    addChild(star);
    stars.emplace_back(star);
    star->runAction(
        EngineSequence::create(twinkle(drawLifetime()), createCallFuncN(this, &StarryParticles::removeParticle)));
}

void StarryParticles::removeParticle(EngineNode* star) {
    star->removeFromParent();
    std::erase_if(stars, [star](const EngineNode* living) { return living == star; });
}

// Maps a draw from -4 to 4 onto 0 to 1: 0 gives 0.5, 2 gives 0.75, and 4 or more is clamped to 1.
float StarryParticles::drawPlaceFraction() {
    return (std::clamp(placeDistribution(placeGenerator), -kPlaceEdge, kPlaceEdge) + kPlaceEdge) / (2 * kPlaceEdge);
}
