/*
 * Fills and plays the cards for story events: the ban's dial, the watches, the sweep between
 * scenes, the prize money and a new relationship status. In each class setAppearance puts texts
 * and pictures into the layout that getPlistName names, and animateEnter starts the motion, the
 * sound and the timing of the end. The init overloads store their arguments before they call the
 * base init, so that whatever runs from there finds them set. The relationship card alone can
 * hide, wait and replace itself, by looking for a date card among its siblings.
 */
#include "reading/overlays/EventOverlays.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/device/IosFunctions.h"
#include "model/localization/Translate.h"
#include "model/relationships/RelationshipController.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineHooks.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "reading/dates/DateOverlays.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/text/FontFallback.h"

namespace {

constexpr float kDialSeconds = 1.2f;
constexpr float kDialDelay = 0.59f;

constexpr float kSweepSeconds = 1;
constexpr float kSweepStartScale = 0.1f;
/// A sweeping node of this size would end at scale 1; a larger one grows more, and travels further.
constexpr float kSweepUnit = 373;

constexpr float kCountDelay = 1.34f;
constexpr float kCountSeconds = 3.5f;
constexpr float kMoneyHoldSeconds = 4.5f;
constexpr float kBanknoteScale = 2;
constexpr float kBanknoteSeconds = 7;
constexpr float kBanknoteDelay = 1.09f;

constexpr const char* kWaitForDateCard = "waitForDateCard";
constexpr const char* kWatchForDateCard = "watchForDateCard";

// Cuts the fraction off toward zero, so a running count shows whole dollars only: 99.9 gives 99.
std::string inDollars(double amount) {
    const std::string language = EngineHooks::get().getAppliedLanguageCode();
    return '$' + IosFunctions::formatNumberForLocale(language, static_cast<float>(std::trunc(amount)));
}

}  // namespace

SexBanOverlay* SexBanOverlay::create(Completion completion) {
    return createObjectFunction<SexBanOverlay>(std::move(completion));
}

void SexBanOverlay::setAppearance() {
    layoutNode<EngineSprite>("content")->setLocalizedTexture("sex_ban_start.png");
}

void SexBanOverlay::animateEnter() {
    AnimationController::animateDoubleCircularProgress(layoutNode<EngineProgressTimer>("progress"), kDialSeconds,
                                                       kDialDelay);
    playJingle(kSound);
    // The card gets twice the dial's time, 2 * 1.2 = 2.4 s, which leaves room for the dial's own
    // delay: 0.59 + 1.2 = 1.79 s. A longer dial or delay has to keep within that.
    animateEnterEndExit(2 * kDialSeconds);
}

void WatchOverlay::setAppearance() {
    showText("watchLabel", card.text);
    // Compares addresses, not contents. This works because `card` is a reference to the one inline
    // constant that the template was given; a copied WatchCard would never match.
    if (&card == &kGreenWatchOn) setLabelsToSupportedFont({layoutNode<EngineLabel>("watchLabel")});
}

void WatchOverlay::animateEnter() {
    playJingle(card.sound);
    animateEnterEndExit(1);
}

bool TransitionOverlay::init(TransitionOverlayType type) {
    transitionType = type;
    // The completion is empty, so nobody is told when the sweep ends.
    return BaseConversationOverlay::init(Completion());
}

void TransitionOverlay::setAppearance() {
    const bool isCircles = transitionType == TransitionOverlayType::Circles;
    layoutNode<EngineSprite>("circleQuarter")
        ->setTexture(std::string(isCircles ? "circles_quarter.png" : "lines_1-4.png"));
}

void TransitionOverlay::animateEnter() {
    EngineNode* sweep = layoutNode("circlesNode");
    const float side = std::max(sweep->getContentSize().width, sweep->getContentSize().height);
    // The scale counts twice in the distance, since the travel is side * scale. A side of 373
    // gives scale 1 and a move of 373 left and up; a side of 746 gives scale 2 and a move of 1492.
    const float scale = side / kSweepUnit;
    sweep->setScale(kSweepStartScale);
    // Both actions run together, but the growth takes half the time: the node has its full size
    // after 0.5 s and travels on at that size until 1 s.
    sweep->runAction(EngineSpawn::create(EngineMoveBy::create(kSweepSeconds, {-side * scale, side * scale}),
                                         EngineScaleTo::create(kSweepSeconds / 2, scale)));
    finishAfter(kSweepSeconds);
    playJingle(kSound);
}

PrizeMoneyOverlay* PrizeMoneyOverlay::create(int currentPrizeMoney, int change, Completion completion) {
    return createObjectFunction<PrizeMoneyOverlay>(currentPrizeMoney, change, std::move(completion));
}

bool PrizeMoneyOverlay::init(int currentPrizeMoney, int change, Completion onFinished) {
    current = currentPrizeMoney;
    // `current` is a double, so the sum is not made in int and cannot overflow there. With 300 in
    // hand and a change of -500, the sum of -200 becomes a target of 0.
    target = std::max(0.0, current + change);
    return BaseConversationOverlay::init(std::move(onFinished));
}

void PrizeMoneyOverlay::setAppearance() {
    setLabel("prizeAmount", inDollars(current));
    const EngineNode* amount = layoutNode("prizeAmount");
    // Ends the content at the right edge of the amount. The width is that of the text just set, so
    // the label has to be filled first.
    setContentWidth(layoutNode("content"), amount->getPositionX() + amount->getContentSize().width);
}

void PrizeMoneyOverlay::animateEnter() {
    // Runs from the old amount at t = 0 to the target at t = 1: from 1000 to 400, t = 0.5 gives
    // 700. Both amounts are captured by value, so the action does not reach back into the overlay.
    const auto amountAt = [from = current, to = target](float t) { return inDollars(to + (1 - t) * (from - to)); };
    // The last amount is reached 1.34 + 3.5 = 4.84 s after the start. Change these times together
    // with kMoneyHoldSeconds, or the card may leave before the count is done.
    layoutNode<EngineLabel>("prizeAmount")
        ->runAction(EngineSequence::create(EngineDelayTime::create(kCountDelay),
                                           SetStringWithFunc::create(kCountSeconds, amountAt)));
    AnimationController::explodeParticlesOnce(layoutNode("particleHolder"), "by_by_cash.plist", kBanknoteScale,
                                              kBanknoteSeconds, kBanknoteDelay);
    animateEnterEndExit(kMoneyHoldSeconds);
    playJingle(kSound);
}

RelationshipStatusChangeOverlay* RelationshipStatusChangeOverlay::create(int points, RelationshipType relationshipType,
                                                                         RelationshipPointsType pointsType,
                                                                         Completion whenPlayed) {
    return createObjectFunction<RelationshipStatusChangeOverlay>(points, relationshipType, pointsType,
                                                                 std::move(whenPlayed));
}

bool RelationshipStatusChangeOverlay::init(int reachedPoints, RelationshipType relationship,
                                           RelationshipPointsType limits, Completion whenPlayed) {
    points = reachedPoints;
    relationshipType = relationship;
    pointsType = limits;
    played = std::move(whenPlayed);
    // The caller's completion stays in `played`, and the base gets only this wrapper. That lets
    // startOver hand the completion to a successor, after which this card has nothing left to
    // call. Emptying `played` before the call also keeps it from running twice.
    return BaseConversationOverlay::init([this] {
        if (const Completion once = std::exchange(played, {})) once();
    });
}

void RelationshipStatusChangeOverlay::setAppearance() {
    const bool isLove = relationshipType == RelationshipType::LoveInterest;
    layoutNode("bg")->setColor(isLove ? OverlayColor::kPink : OverlayColor::kGreen);
    layoutNode("statusNameLabel")->setColor(isLove ? OverlayColor::kGreen : OverlayColor::kPink);

    const RelationshipController& relationships = *RelationshipController::get();
    // The status index counts from 0 and the pictures from 1: index 0 of a love interest takes
    // "lm_overlay_1.png".
    const int status = relationships.getStatusIndexForPoints(points, pointsType) + 1;
    layoutNode<EngineSprite>("statusIcon")
        ->setTexture((isLove ? "lm_overlay_" : "fm_overlay_") + std::to_string(status) + ".png");
    const std::string name = relationships.getOverlayStatusNameForPoints(points, relationshipType, pointsType);
    // Translation comes before the capitals, because the name is the key that is looked up.
    showText("statusNameLabel", IosFunctions::toUppercase(translate(name)));
}

void RelationshipStatusChangeOverlay::animateEnter() {
    // Hidden until show(), so that nothing is seen while the card waits.
    setVisible(false);
    if (!isUnderDateCard()) return show();

    schedule(kWaitForDateCard, [this](float) {
        if (isUnderDateCard()) return;
        // The wait ends before the card is shown; otherwise the next tick would start the entrance
        // again.
        unschedule(kWaitForDateCard);
        show();
    });
}

bool RelationshipStatusChangeOverlay::isUnderDateCard() const {
    // The date card is sought among the siblings, so both must hang on the same parent. A card
    // without a parent counts as uncovered.
    return getParent() && getParent()->getChildByTag(DateOverlay::kTag);
}

void RelationshipStatusChangeOverlay::show() {
    setVisible(true);
    animateEnterEndExit(1);
    // Keeps looking for as long as the card lives, since a date card may arrive at any moment of
    // the animation.
    schedule(kWatchForDateCard, [this](float) {
        if (isUnderDateCard()) startOver();
    });
}

void RelationshipStatusChangeOverlay::startOver() {
    // Removal from the parent may drop the last reference while this method still runs, so one is
    // held until it returns.
    const AutoManagedPtr<RelationshipStatusChangeOverlay> keepAlive(this);
    EngineNode* parent = getParent();
    // The parent cannot be null here: the caller has just found a date card in it. The successor
    // takes over the completion, the name and the z order, so a search by name still finds a card,
    // and it plays from the beginning.
    if (auto* again = create(points, relationshipType, pointsType, std::exchange(played, {}))) {
        again->setName(getName());
        parent->addChild(again, getLocalZOrder());
    }
    removeFromParent();
}
