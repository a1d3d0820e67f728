/*
 * Runs two counters, one for money and one for time, that slide in, count to a new number with a
 * sound and then leave. Both hand their label to the same count helper, together with a format
 * function and a callback for the end. The money counter is told its old amount by the caller,
 * while the time counter keeps the seconds left itself and leaves when they reach 0.
 */
#include "reading/widgets/Counters.h"

#include <algorithm>

#include "core/time/Durations.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/actions/Actions.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/render/EngineSprite.h"
#include "reading/widgets/WidgetParts.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr bool kRightEdge = false;

// Seconds
constexpr float kCount = 2;
constexpr float kClockSlide = 0.3f;
constexpr float kClockExitDelay = 0.2f;

/// Counts a label from one number to another, aloud. A count that is still running gives way.
void count(EngineNode* label, int from, int to, std::string (*format)(int), std::function<void()> then) {
    // Progress 0 gives from and 1 gives to: going from 100 to 40, halfway shows 40 + 0.5 * 60 =
    // 70. Fractions are cut off.
    const auto textAt = [=](float progress) { return format(static_cast<int>(to + (1.0 - progress) * (from - to))); };
    // This also drops the earlier count's callback, so a count that was replaced cannot close the
    // counter in the middle of the new one.
    label->stopAllActions();
    label->runAction(
        EngineSequence::create(SetStringWithFunc::create(kCount, textAt), CallLambda::create(std::move(then))));
    SoundManager::get()->playMusicEffect(kCountingSound);
}

}  // namespace

bool PrizeMoney::init(int seasonId, float appearDelay, bool animated) {
    if (!LuxLayer::init("PrizeMoney.plist", false, MenuDisplayMode::Custom)) return false;

    setTouchEnabled(false);
    widget->adoptInto(this);
    const SeasonState* season = GameState::findSeason(seasonId);
    setAppearance(season ? season->prizeMoney : 0);
    if (animated)
        AnimationController::animateAppearFromSide(layoutNode("rootNode"), kRightEdge, getAppearDuration(),
                                                   appearDelay);
    return true;
}

void PrizeMoney::setAppearance(int amount) {
    setLabel("prizeAmount", formatMoney(amount));
    setContentWidth(layoutNode("prizeMoneyNode"), layoutNode("prizeIcon")->getBoundingBox().size.width +
                                                      layoutNode("prizeAmount")->getBoundingBox().size.width);
}

void PrizeMoney::animatePrizeUpdate(int oldAmount, int delta) {
    count(layoutNode("prizeAmount"), oldAmount, std::max(oldAmount + delta, 0), formatMoney, [this] { exitMenu(0); });
}

void PrizeMoney::exitMenu(float delay) {
    // The first exit wins; a later call would start a second slide on the same node.
    if (std::exchange(leaving, true)) return;

    EngineNode* root = layoutNode("rootNode");
    // The base exit comes last in the sequence, so the layer stays until it has slid out.
    root->runAction(EngineSequence::create(
        AnimationController::getAnimateDisappearToSide(root, kRightEdge, getAppearDuration(), delay),
        CallLambda::create([this] { LuxLayer::exitMenu(); })));
}

bool SexBanCounter::init(int seconds) {
    if (!LuxLayer::init("SexBanCounter.plist", false, MenuDisplayMode::Custom)) return false;

    secondsLeft = std::max(seconds, 0);
    setTouchEnabled(false);
    widget->adoptInto(this);
    setLabel("counterLabel", getFormatedTime(secondsLeft));
    layoutNode<EngineProgressTimer>("progress")->setPercentage(EngineProgressTimer::kFullPercentage);
    layoutNode<EngineSprite>("clock")->setLocalizedTexture("sex_ban_clock.png");
    AnimationController::animateAppearFromSide(layoutNode("rootNode"), kRightEdge, kClockSlide, 0);
    return true;
}

std::string SexBanCounter::getFormatedTime(int seconds) {
    return clockStringFromSecondsShort(seconds, "%02d:%02d", true);
}

void SexBanCounter::reduceCounter(int reduction, bool animated) {
    // The time really taken off is before minus secondsLeft: 50 seconds reduced by 80 leave 0 and
    // count down 50, not 80.
    const int before = std::exchange(secondsLeft, std::max(secondsLeft - reduction, 0));
    if (animated) return animateCounter(before - secondsLeft, hasRunOut());
    if (hasRunOut()) return exitMenu();

    // A count still running would go on writing its own numbers over the label.
    layoutNode("counterLabel")->stopAllActions();
    setLabel("counterLabel", getFormatedTime(secondsLeft));
}

void SexBanCounter::animateCounter(int delta, bool exitAfter) {
    // secondsLeft is already reduced here, so adding delta back gives the number to start from.
    count(layoutNode("counterLabel"), secondsLeft + delta, secondsLeft, getFormatedTime, [this, exitAfter] {
        if (exitAfter) exitMenu();
    });
    AnimationController::animateDoubleCircularProgress(layoutNode<EngineProgressTimer>("progress"), kCount / 2, 0);
}

float SexBanCounter::runExitMenuActions() {
    EngineNode* root = layoutNode("rootNode");
    root->runAction(AnimationController::getAnimateDisappearToSide(root, kRightEdge, kClockSlide, kClockExitDelay));
    // Delay and slide together, 0.5 seconds, are the time the exit takes.
    return kClockSlide + kClockExitDelay;
}
