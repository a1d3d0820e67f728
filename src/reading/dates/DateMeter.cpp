/*
 * Shows the points of a date as a heart filled by moving waves. init builds the clipped fill and
 * sets it to the current value at once; after onEnter, a change of points starts the gain label, a
 * burst and the heart's bounce, and then setPercentage sweeps fill and counter to the new value.
 * The screen is blocked from the change until the sweep ends. shownPoints is what the meter has
 * been set to, not what the controller holds, and the gain shown is the difference between the
 * two.
 */
#include "reading/dates/DateMeter.h"

#include <cmath>

#include "model/relationships/RelationshipController.h"
#include "model/state/StateNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/render/EngineClippingNode.h"
#include "platform/render/EngineRenderTexture.h"
#include "platform/scene/EngineDirector.h"
#include "platform/text/EngineLabel.h"
#include "reading/widgets/WidgetParts.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/sound/SoundManager.h"

namespace {

// Layout units
constexpr float kMaskOverhang = 22;
constexpr float kWaveWidth = 255;

constexpr float kWavePointsPerSecond = 70;
constexpr float kCalm = 1;
// Multiplies the wave speed: 5.68 * 70 is about 398 points a second while the fill moves, against
// 70 at rest.
constexpr float kStirred = 5.68f;

constexpr float kBurstScale = 1.3f;
constexpr float kHeartSwell = 1.3f;
constexpr float kGainSwell = 1.2f;
constexpr float kPopSwell = 1.1f;

// Seconds
constexpr float kFullSweep = 1.5f;
constexpr float kGainFlight = 0.3f;
constexpr float kGainPulse = 0.2f;
constexpr float kHeartGrows = 0.25f;
constexpr float kHeartShrinks = 0.15f;
constexpr float kBurst = 4;
constexpr float kPopMove = 0.4f;
constexpr float kPopGrows = 0.75f;
constexpr float kPopSettles = 0.2f;
constexpr float kPopHold = 2.1f;
constexpr float kPopFade = 0.65f;

std::string withPlus(int points) {
    return '+' + std::to_string(points);
}

// Only the pointer is captured, so the text must outlive the action, as a string literal does.
CallLambda* playing(const char* sound) {
    return CallLambda::create([sound] { SoundManager::get()->playMusicEffect(sound); });
}

/// Fades what it holds as one picture. The strips of the fill overlap, and faded one by one, each would show through
/// the one above it: bands where the waves cross, and a column where each pair meets.
class FadingAsOne : public EngineNode {
public:
    static FadingAsOne* create() { return createObjectFunction<FadingAsOne>(); }

    void visit(EngineRenderer& renderer, const EngineTransform& parentWorld) override {
        // At full opacity nothing can show through, so the detour by a texture is taken only
        // during a fade.
        if (!isVisible() || getDisplayedOpacity() == kOpaque) return EngineNode::visit(renderer, parentWorld);

        // Made at the first fade and kept for the next frames. It covers the whole window, because
        // the children are drawn into it at their place on the screen.
        if (!picture) {
            const EngineSize window = EngineDirector::get().getWinSize();
            picture = EngineRenderTexture::create(static_cast<int>(std::ceil(window.width)),
                                                  static_cast<int>(std::ceil(window.height)));
            // Without a texture the children are drawn directly, and the next frame tries again.
            if (!picture) return EngineNode::visit(renderer, parentWorld);
        }
        picture->beginWithClear(EngineColor4F::CLEAR);
        EngineNode::visit(renderer, parentWorld);
        picture->end();

        EngineSprite* sprite = picture->getSprite();
        // The picture already holds the children in world position. With its corner at the origin
        // and no transform, it lands exactly where they would have been drawn; applying the
        // parent's transform would move them twice.
        sprite->setAnchorPoint(EngineVec2::ZERO);
        sprite->setOpacity(getDisplayedOpacity());
        sprite->visit(renderer, EngineTransform::IDENTITY);
    }

private:
    AutoManagedPtr<EngineRenderTexture> picture;
};

}  // namespace

bool DateMeter::init(int season) {
    if (!LuxLayer::init("DateMeter.plist", false, MenuDisplayMode::Custom)) return false;

    // Needed before the first value is read, which is looked up by season.
    seasonId = season;
    setTouchEnabled(false);
    setCascadeOpacityEnabled(true);
    addChild(layoutNode("rootNode"));
    createClippingProgress();
    setPercentage(RelationshipController::get()->getDatePointsAndPercentage(seasonId), false);
    return true;
}

// Nests the fill in a rectangle the size of the progress area, then in the heart's mask, then in
// the node that fades it as one. The two clipping nodes pass opacity on, so that a fade of the
// heart reaches the fill.
void DateMeter::createClippingProgress() {
    EngineNode* area = layoutNode("progressNode");
    const EngineSize size = area->getContentSize();
    EngineClippingNode* box = EngineClippingNode::createWithRect({{}, size});
    box->setCascadeOpacityEnabled(true);
    area->addChild(box);

    EngineNode* mask = layoutNode("heartMask");
    mask->setAnchorPoint({0.5f, 1});
    // Hung by its top edge, so the mask's top lies 22 layout units above the area whatever the
    // height of the mask.
    mask->setPosition(size.width / 2, size.height + kMaskOverhang * ipadRetinaScaleFactor);
    EngineClippingNode* heart = createClippedNode(box, mask, 0, true);
    heart->setContentSize(size);
    heart->setCascadeOpacityEnabled(true);
    // It takes the heart's fade, and keeps its strips opaque.
    FadingAsOne* fill = FadingAsOne::create();
    fill->setContentSize(size);
    heart->addChild(fill);
    changeNodeParent(layoutNode("fillNode"), fill);
}

void DateMeter::onEnter() {
    LuxLayer::onEnter();
    animateWaves(kCalm);
    EngineNotificationCenter::get().addObserver(this, &DateMeter::onDatePointsChanged, kNotificationDatePointsChanged);
}

void DateMeter::onDatePointsChanged() {
    const auto value = RelationshipController::get()->getDatePointsAndPercentage(seasonId);
    // Must come before the block: without a change no sweep would follow to lift it.
    if (value.first == shownPoints) return;

    // However many changes overlap, the meter holds one block.
    unblockScreen();
    blockScreen();
    animateGainPointsLabel(value.first - shownPoints);
    explodeParticlesOnce(kGainFlight);
    // The sweep begins when the bounce is over, and shownPoints keeps the old value until then.
    runLater(*this, animateHeartBounce(), [this, value] { setPercentage(value, true); });
}

void DateMeter::setPercentage(const std::pair<int, float>& pointsAndFraction, bool animated) {
    const auto [points, fraction] = pointsAndFraction;
    const int previous = std::exchange(shownPoints, points);
    EngineNode* fill = layoutNode("fillNode");
    // At least 1, so that the division for the duration below has no zero to meet.
    const float height = std::max(layoutNode("progressNode")->getContentSize().height, 1.0f);
    if (!animated) {
        setLabel("currentPointsLabel", withPlus(points));
        return fill->setPositionY(height * fraction);
    }

    // The time follows the distance: from 0.4 to 0.6 of the height takes 0.2 * 1.5 = 0.3 seconds.
    // With less than one point it takes the full 1.5, however short the way.
    const float duration = kFullSweep * (points < 1 ? 1 : std::abs(fraction - fill->getPositionY() / height));
    animateProgressMove(fill, height * fraction, duration);

    EngineNode* counter = layoutNode("currentPointsLabel");
    counter->stopAllActions();
    // Counts from the old value to the new one: from 10 to 20, a progress of 0.25 gives 20 - 0.75
    // * 10 = 12.5, shown as +12. At a progress of 1 the difference drops out and the exact value
    // stands.
    counter->runAction(SetStringWithFunc::create(duration, [previous, to = shownPoints](float progress) {
        return withPlus(static_cast<int>(to - (1.0 - progress) * (to - previous)));
    }));
}

void DateMeter::animateProgressMove(EngineNode* fill, float targetY, float duration) {
    animateWaves(kStirred);
    // Also drops the final step of an unfinished sweep, so the waves calm down and the block lifts
    // only when the newest one arrives.
    fill->stopAllActions();
    fill->runAction(EngineSequence::create(EngineMoveTo::create(duration, {fill->getPositionX(), targetY}),
                                           CallLambda::create([this] {
                                               animateWaves(kCalm);
                                               unblockScreen();
                                           })));
}

/// Two pairs of strips run in opposite directions; in each, one follows the other without a seam.
void DateMeter::animateWaves(float speedFactor) {
    const float width = kWaveWidth * ipadRetinaScaleFactor;
    for (const auto& [first, direction] : {std::pair{0, -1.0f}, std::pair{2, 1.0f}}) {
        EngineNode* leading = layoutNode("progress_" + std::to_string(first));
        EngineNode* trailing = layoutNode("progress_" + std::to_string(first + 1));
        // Leading is the strip further along in the direction of travel. The two change places as
        // they come round, so this is decided anew at each call, and a change of speed goes on
        // from where the strips are.
        if (trailing->getPositionX() * direction > leading->getPositionX() * direction) std::swap(leading, trailing);

        animateWave(leading, direction, speedFactor * kWavePointsPerSecond, width);
        followWave(trailing, leading, direction, width);
    }
}

/// Were each strip to run on its own, each would lose the rest of the frame in which its first move ends, each a
/// different share, and the two would part by up to a frame's travel: a line of what lies beneath would run through
/// the fill. So the one keeps a width behind the other in every frame, and comes round to the front as the other does.
/// Its action must start after the other's.
void DateMeter::followWave(EngineNode* strip, EngineNode* leader, float direction, float width) {
    // With a width of 255 and direction 1, a leader at 100 puts the strip at -155. A leader at
    // -100 would put it at -355, beyond the start, so two widths are added: at 155 it is a width
    // ahead, and the pair still joins.
    const auto keepBehind = [=] {
        const float behind = leader->getPositionX() - direction * width;
        strip->setPositionX(behind * direction < -width ? behind + 2 * direction * width : behind);
    };
    strip->stopAllActions();
    // Lines the strip up at once, without waiting for the first update of the action.
    keepBehind();
    strip->runAction(UpdateWithLambda::create(keepBehind));
}

// Finishes the current pass from where the strip is, then repeats whole passes. At 70 points a
// second, a width of 255 and direction 1, a strip at 100 needs 155 / 70, about 2.2 seconds, to
// reach the end, and each whole pass of 510 takes about 7.3. The move of zero length is the jump
// back to the start.
void DateMeter::animateWave(EngineNode* strip, float direction, float speed, float width) {
    const EngineVec2 start{-direction * width, strip->getPositionY()};
    const EngineVec2 end{direction * width, start.y};
    // One action from the first move on, so that the strip that follows, whose action starts after it, follows it
    // in the same frame.
    strip->stopAllActions();
    strip->runAction(DelayedRepeatForever::create(
        EngineMoveTo::create((width - strip->getPositionX() * direction) / speed, end),
        EngineRepeatForever::create(
            EngineSequence::create(EngineMoveTo::create(0, start), EngineMoveTo::create(2 * width / speed, end)))));
}

void DateMeter::animateGainPointsLabel(int gain) {
    setLabel("gainPointsLabel", withPlus(gain));
    // The flight uses a copy that removes itself at the end, so the label can be set again for the
    // next gain.
    EngineNode* label = widget->detachAndClone("gainPointsLabel");
    if (!label) return;

    const float scale = label->getScale();
    label->setOpacity(0);
    label->setScale(scale / 2);
    addChild(label);

    // The copy is a child of the meter while the counter sits deeper in the layout, so the target
    // goes through world space.
    const EngineVec2 counter = convertToNodeSpace(worldPositionOf(*layoutNode("currentPointsLabel")));
    label->runAction(EngineSequence::create(
        EngineSpawn::create(EngineFadeIn::create(kGainFlight), EngineScaleTo::create(kGainFlight, scale),
                            EngineMoveTo::create(kGainFlight, counter)),
        playing(kFillSound), EngineScaleTo::create(kGainPulse, kGainSwell * scale),
        EngineSpawn::create(EngineFadeOut::create(kGainPulse), EngineScaleTo::create(kGainPulse, scale)),
        EngineRemoveSelf::create()));
}

// Returns when the bounce ends, 0.3 + 0.25 + 0.15 = 0.7 seconds from now; it starts only as the
// gain label reaches the counter.
float DateMeter::animateHeartBounce() {
    EngineNode* heart = layoutNode("heartNode");
    const float scale = heart->getScale();
    heart->runAction(AnimationController::getBounceAction(kHeartGrows, kHeartShrinks, scale, kHeartSwell * scale,
                                                          kHeartSwell * scale, kGainFlight));
    return kGainFlight + kHeartGrows + kHeartShrinks;
}

void DateMeter::explodeParticlesOnce(float delay) {
    AnimationController::explodeParticlesOnce(layoutNode("particleHolder"), "heart_burst.plist",
                                              kBurstScale * ipadRetinaScaleFactor, kBurst, delay);
}

// Gives a copy of the points label, placed at the counter in world coordinates. It has no place in
// this meter's tree, so the caller has to add it, and must expect null when there is no such
// label.
EngineLabel* DateMeter::getPointsLabel() {
    setLabel("pointsLabel", withPlus(shownPoints));
    auto* label = dynamic_cast<EngineLabel*>(widget->detachAndClone("pointsLabel"));
    if (label) label->setPosition(worldPositionOf(*layoutNode("currentPointsLabel")));
    return label;
}

// Returns the time until the swell has settled, 0.75 + 0.2 = 0.95 seconds, not the end of the
// whole animation: the heart then holds for 2.1 and fades for 0.65, and is gone after 3.7.
float DateMeter::runEndDateAnimation() {
    // A gain just before the end may still be bouncing the heart.
    EngineNode* heart = layoutNode("heartNode");
    heart->stopAllActions();

    const EngineVec2 centre{getContentSize().width / 2, getContentSize().height / 2};
    auto* move = EngineSequence::create(EngineMoveTo::create(kPopMove, centre), playing(kPopSound));
    auto* swell =
        EngineSequence::create(EngineScaleTo::create(kPopGrows, kPopSwell), EngineScaleTo::create(kPopSettles, 1));
    heart->runAction(EngineSequence::create(EngineSpawn::create(move, swell), EngineDelayTime::create(kPopHold),
                                            EngineFadeOut::create(kPopFade)));
    // Delayed by the length of the move, so the burst goes off as the heart reaches the centre and
    // the sound plays.
    explodeParticlesOnce(kPopMove);
    return kPopGrows + kPopSettles;
}
