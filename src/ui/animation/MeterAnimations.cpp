/*
 * Moves progress bars and the things around them: markers, rewards that fly to a bar, highlights
 * and particle bursts. Effects on separate nodes are not linked to each other but kept in step by
 * equal delays, so a change to one time has to be made on both sides. A flight to a bar, for
 * example, runs on the flying icon, while the bar's icon waits the flight time before it answers
 * with a burst, a sound and a pulse. Temporary sprites and flying icons remove themselves at the
 * end of their sequence.
 */
#include <algorithm>

#include "platform/render/EngineParticleSystem.h"
#include "platform/render/EngineProgressTimer.h"
#include "ui/animation/AnimationSteps.h"
#include "ui/layout/LuxDeviceInfo.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/sound/SoundEffectsManager.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr float kFrame = AnimationController::kFrameSeconds;
constexpr float kFull = EngineProgressTimer::kFullPercentage;

constexpr float kFlightSwing = 220;
/// How far up its way a flight is when it turns in to the target.
constexpr float kFlightTurnHeight = 0.8f;
constexpr float kFlightShrinkShare = 0.75f;
constexpr float kFlightPulseSeconds = 14 * kFrame;
constexpr float kLandingFadeSeconds = 2 * kFrame;
constexpr float kLandingPulse = 1.5f;
constexpr float kLandingPulseSeconds = 8 * kFrame;

constexpr char kBarHighlightImage[] = "highlight_bar.png";
constexpr char kBarSparks[] = "load.plist";
constexpr float kBarHighlightFadeSeconds = 6 * kFrame;

void rideBarFront(EngineNode* marker, const EngineProgressTimer& bar, float percent, float duration, float fadeTime) {
    // Turns a percentage into an x that starts at 0 for an empty bar: on a bar 200 wide, half of
    // kFull is x 100. The width includes the bar's scale.
    const double perPercent = static_cast<double>(bar.getBoundingBox().size.width) / kFull;
    auto* ride = TweenWithFunction::create(duration, bar.getPercentage() * perPercent, percent * perPercent,
                                           [marker](int x) { marker->setPositionX(static_cast<float>(x)); });
    marker->runAction(EngineSequence::create(EngineFadeIn::create(fadeTime), ride, EngineFadeOut::create(fadeTime)));
}

void addTrail(EngineNode* icon, const std::string& fileName) {
    EngineParticleSystem* trail = createParticle(fileName, icon);
    if (!trail) return;
    // The trail is a child of the icon, and the negative order draws it behind the icon.
    trail->setLocalZOrder(-1);
    // Particles already emitted stay where they were born and do not move along with the icon,
    // which is what makes a trail.
    trail->setPositionType(EngineParticleSystem::PositionType::Free);
}

void greetLanding(EngineNode* barIcon, float flightTime, const std::string& burstFile,
                  AutoManagedPtr<EngineNode> burstParent) {
    // The captured pointer holds the parent until the landing. Without a parent there is no burst,
    // but the sound still plays.
    auto* burst = CallLambda::create([burstFile, burstParent] {
        if (burstParent) createParticle(burstFile, burstParent);
        if (SoundManager* sound = SoundManager::get()) sound->playEffect(kBarFeedbackSound);
    });
    barIcon->runAction(EngineSequence::create(EngineDelayTime::create(flightTime), burst,
                                              pulse(*barIcon, kLandingPulse, kLandingPulseSeconds)));
}

}  // namespace

void AnimationController::updateProgress(EngineProgressTimer* bar, float percent, float duration, EngineNode* marker,
                                         Callback callback, float markerFadeTime) {
    const float target = std::min(percent, kFull);
    // A fill that is still running is dropped together with its callback, which then never comes.
    bar->stopAllActions();
    // Only an animated change shows the marker and calls back. Without a duration the value is set
    // at once, and a bar already at its target is left as it is.
    if (duration <= 0) return bar->setPercentage(target);
    if (bar->getPercentage() == target) return;

    // The bar waits while the marker fades in, so that both move together: with a fade of 0.2 and
    // a duration of 1, both travel from 0.2 to 1.2 seconds.
    bar->runAction(EngineSequence::create(waitIfPositive(marker ? markerFadeTime : 0),
                                          EngineProgressTo::create(duration, target), callIfSet(std::move(callback))));
    // The bar has not moved yet, so the marker starts from the old percentage.
    if (marker) rideBarFront(marker, *bar, target, duration, markerFadeTime);
}

void AnimationController::animateDoubleCircularProgress(EngineProgressTimer* timer, float duration, float delay) {
    timer->stopAllActions();
    timer->setReverseDirection(true);
    timer->setPercentage(kFull);
    // The direction changes while the ring is empty, where the switch cannot be seen. The ring
    // thus fills up again the other way round, and the whole takes the delay plus twice the
    // duration.
    auto* turnAround = CallLambda::create([timer] { timer->setReverseDirection(false); });
    timer->runAction(EngineSequence::create(EngineDelayTime::create(delay), EngineProgressTo::create(duration, 0),
                                            turnAround, EngineProgressTo::create(duration, kFull)));
}

EngineFiniteTimeAction* AnimationController::createBezierMoveAction(EngineNode* node, EngineVec2 target, float duration,
                                                                    float endScale, bool fade) {
    const EngineVec2 start = node->getPosition();
    const EngineVec2 middle = start.lerp(target, 0.5f);
    // The path first swings away from the target, to the left if that lies to the right. From (0,
    // 0) to (400, 300) at a device scale of 1, the control points are (-220, 150) and (200, 240).
    const float swing = (target.x > start.x ? -kFlightSwing : kFlightSwing) * LuxDeviceInfo::getDeviceScale();
    const EngineBezierCurve curve{.firstControl = {start.x + swing, middle.y},
                                  .secondControl = {middle.x, start.lerp(target, kFlightTurnHeight).y},
                                  .end = target};

    EngineActionList parts{EngineEaseIn::create(EngineBezierTo::create(duration, curve), kQuadratic)};
    // The exponential ease keeps the node almost fully visible until shortly before the end.
    if (fade) parts.push_back(EngineEaseExponentialIn::create(EngineFadeTo::create(duration, 0)));
    // Shrinking is over after three quarters of the flight. An endScale of 1 or more adds no
    // scaling, which leaves the scale free for another action.
    if (endScale < 1) parts.push_back(EngineScaleTo::create(kFlightShrinkShare * duration, endScale));
    return EngineSpawn::create(parts);
}

void AnimationController::animateFlyingAndBarIcons(const std::string& burstFile, EngineNode* burstParent,
                                                   EngineNode* barIcon, EngineNode* flyingIcon, float pulseFactor,
                                                   float flightTime, const std::string& trailFile) {
    EngineVec2 target = barIcon->getWorldPosition();
    // The flight sets positions in the space of the icon's parent, so the world position has to be
    // converted. An icon without a parent keeps the world position.
    if (const EngineNode* space = flyingIcon->getParent()) target = space->convertToNodeSpace(target);

    // Begins together with the flight but first waits it out, so the icon fades on the bar and not
    // on the way.
    auto* vanish =
        EngineSequence::create(EngineDelayTime::create(flightTime), EngineFadeOut::create(kLandingFadeSeconds));
    // The end scale of 1 keeps the flight from scaling the icon, which would clash with the pulse.
    auto* flight = EngineSpawn::create(pulse(*flyingIcon, pulseFactor, kFlightPulseSeconds),
                                       createBezierMoveAction(flyingIcon, target, flightTime, 1, false), vanish);
    flyingIcon->runAction(EngineSequence::create(flight, EngineRemoveSelf::create()));
    addTrail(flyingIcon, trailFile);
    greetLanding(barIcon, flightTime, burstFile, burstParent);
}

void AnimationController::animateBarHighlight(float startX, EngineNode* bar, float duration, EngineVec2 target) {
    EngineSprite* shine = EngineSprite::create(kBarHighlightImage);
    if (!shine) return;

    // The right edge is the anchor, so startX and the target tell where the front of the shine is.
    shine->setAnchorPoint({1, 0});
    shine->setPositionX(startX);
    bar->addChild(shine);
    // Move and fade together fill the duration, which must therefore be longer than the fade. The
    // target is in the bar's own space, as the shine is its child.
    shine->runAction(EngineSequence::create(EngineMoveTo::create(duration - kBarHighlightFadeSeconds, target),
                                            EngineFadeOut::create(kBarHighlightFadeSeconds),
                                            EngineRemoveSelf::create()));

    if (EngineParticleSystem* sparks = createParticle(kBarSparks, shine)) {
        sparks->setAnchorPoint({1, 0.5f});
        sparks->setDuration(duration);
        sparks->setLocalZOrder(1);
    }
}

void AnimationController::explodeParticlesOnce(EngineNode* parent, const std::string& fileName, float scale,
                                               float lifetime, float delay) {
    // The particles are created only when the delay is over, on the node that runs the action.
    // Their lifetime counts from that moment, and a file that gives no particles ends the effect
    // quietly.
    auto* explode = EngineCallFuncN::create([fileName, scale, lifetime](EngineNode* host) {
        EngineParticleSystem* particles = createParticle(fileName, host);
        if (!particles) return;
        particles->setScale(LuxDeviceInfo::getDeviceScale() * scale);
        particles->runAction(EngineSequence::create(EngineDelayTime::create(lifetime), EngineRemoveSelf::create()));
    });
    parent->runAction(EngineSequence::create(EngineDelayTime::create(delay), explode));
}
