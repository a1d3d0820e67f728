/*
 * Fills and animates the cards of the achievements list. Each card is cloned from one layout and
 * then filled from its achievement, either as completed or as in progress. For one in progress,
 * the count last seen is compared with the current one: if it has grown, the bar fills from old to
 * new, with a sound and a pulse of the button, and otherwise the final state is set at once. A
 * flip reuses the same filling step while the card is folded flat, so a refill must always be able
 * to start from whatever state the card is in.
 */
#include <algorithm>

#include "core/text/FormattedString.h"
#include "core/text/NumberFormat.h"
#include "menus/achievements/AchievementsMenu.h"
#include "model/achievements/Achievement.h"
#include "model/rewards/RewardHelper.h"
#include "model/season/SeasonState.h"
#include "platform/actions/Actions.h"
#include "platform/input/EngineMenuItemSprite.h"
#include "platform/render/EngineParticleSystem.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/render/EngineScale9Sprite.h"
#include "platform/render/EngineSprite.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/scroll/ScrolledMenu.h"
#include "ui/sound/SoundManager.h"

namespace {

// The layout has nodes star_0 to star_2, so a level passed to starOf must be below this.
constexpr int kStarCount = 3;
constexpr char kFullStar[] = "star_rate_full.png";
constexpr char kEmptyStar[] = "rate_star_empty.png";

// The bar fills, and then the collect button pulses.
constexpr char kProgressSound[] = "2916_shine_swipe.m4a";
constexpr float kFillDelay = 0.7f;
constexpr float kFillSeconds = 0.7f;
constexpr float kSoundRestSeconds = 1;
constexpr float kPulseFactor = 1.15f;
constexpr float kPulseStepSeconds = 5 * AnimationController::kFrameSeconds;

// The flip
constexpr float kFlipDelay = 0.067f;
constexpr float kFoldSeconds = 0.167f;
constexpr float kFoldedSeconds = 0.2f;
constexpr float kFoldEasing = 2;

/// One step of the new star's entrance, towards a scale or an angle.
struct Step {
    float seconds;
    float value;
};

/// The star waits until the reward's celebration is over.
constexpr float kStarDelay = 3;
constexpr float kStarStartAngle = -17;
constexpr Step kStarScales[] = {{0.3f, 2}, {0.18f, 0.66f}, {0.3f, 1}};
// The turn ends after 0.48 seconds, while the scale still settles until 0.78.
constexpr Step kStarAngles[] = {{0.27f, 9}, {0.21f, 0}};
/// By then the flip has folded the card away.
constexpr float kStarLingerSeconds = 0.167f;
constexpr int kNewStarZOrder = 2;

constexpr float kBurstHeightShare = 0.6f;
constexpr float kBurstScale = 1.5f;
constexpr float kBurstSeconds = 10;

EngineSprite* starOf(LuxLayer& card, int level) {
    return card.layoutNode<EngineSprite>(getFormattedString("star_%d", level));
}

// Works for both scale and rotation because each action is created from a duration and a target
// value. The star's scales, for example, run to 2, back to 0.66 and then to 1.
template <class Action>
EngineFiniteTimeAction* runThrough(std::span<const Step> steps) {
    EngineActionList actions;
    for (const auto& [seconds, value] : steps) actions.push_back(Action::create(seconds, value));
    return EngineSequence::create(actions);
}

// The sparks remove themselves after their ten seconds, so repeated bursts do not pile up on the
// star. On a star 50 high they start at a height of 30.
void burstFrom(EngineNode* star) {
    EngineParticleSystem* sparks = createParticle("diamond_particles_spark_explosion.plist", star);
    if (!sparks) return;
    sparks->setPositionY(kBurstHeightShare * star->getContentSize().height);
    sparks->setScale(kBurstScale);
    sparks->runAction(EngineSequence::create(EngineDelayTime::create(kBurstSeconds), EngineRemoveSelf::create()));
}

}  // namespace

LuxLayer* AchievementsMenu::createCellTemplate() {
    LuxLayer* card = createLuxLayerTemplate("AchievementCell.plist", "cell", false, {});
    card->setAnchorPoint({0.5f, 1});

    auto* collectButton = card->layoutNode<EngineMenuItem>("collectButton");
    auto* rewardIcon = card->layoutNode<EngineMenuItem>("rewardIcon");
    collectButton->setCallback(createMenuCallback(this, &AchievementsMenu::achievementCollectClicked));
    rewardIcon->setCallback([this](EngineRef*) { achievementRewardIconClicked(); });
    // The holder is a node of the menu, not of the card, since one list scrolls all the cards.
    for (EngineMenuItem* item : {collectButton, rewardIcon}) shareTouchesWithScroller(item, layoutNode("scrollHolder"));
    return card;
}

// Fills the card for the achievement's present state and can be called again at any time. Without
// a profile the card keeps what it showed.
void AchievementsMenu::setAchievementCellAppearance(LuxLayer& card, Achievement& achievement) {
    const AchievementProfile* profile = achievement.getObjectiveProfile();
    if (!profile) return;

    const bool isFinished = achievement.isFinished();
    card.layoutNode("activeNode")->setVisible(!isFinished);
    card.layoutNode("iconBg")->setVisible(!isFinished);
    card.layoutNode("completedNode")->setVisible(isFinished);
    changeScale9SpriteImage(card.layoutNode<EngineScale9Sprite>("background"),
                            isFinished ? "achievements_tab_completed_bg.png" : "achievements_tab_bg.png");
    setStars(card, achievement);
    card.layoutNode<EngineSprite>("icon")->setLocalizedTexture(profile->iconName);
    // A completed card needs only its title. Leaving here also keeps a finished achievement away
    // from the level lookup below, which needs a level that exists.
    if (isFinished) return card.setLabel("completedTitle", profile->title);

    auto* button = card.layoutNode<EngineMenuItem>("collectButton");
    button->setEnabled(achievement.canCollectReward());
    // The click callback receives only the button, so the button carries the achievement's id.
    button->setTag(achievement.achievementId);

    const AchievementLevel& level = *profile->getLevel(achievement.levelNum);
    const RewardData reward = achievement.getRewardDataForLastLevel(season->getGenderForCast(kPlayerId));
    card.setLabel("descriptionLabel", level.description);
    setCellAppearance(card, achievement, reward.type, level.amount);
}

void AchievementsMenu::setStars(LuxLayer& card, const Achievement& achievement) {
    // levelNum counts the levels already earned. With two levels and one earned, the first star is
    // full, the second empty and the third hidden.
    for (int level = 0; level < kStarCount; ++level) {
        EngineSprite* star = starOf(card, level);
        star->setVisible(level < achievement.getLevelCount());
        star->setTexture(level < achievement.levelNum ? kFullStar : kEmptyStar);
    }
}

void AchievementsMenu::setCellAppearance(LuxLayer& card, Achievement& achievement, RewardType reward, int needed) {
    const int seen = achievement.getLastSeenCount();
    // Growth is shown only if the bar was not yet past this level's amount. With 10 needed, going
    // from 4 to 7 animates, but going from 12 to 15 does not.
    const bool animates = seen < achievement.currentCount && seen <= needed;
    // A fill still running from an earlier call would end by writing the amount of the level it
    // was started for over the new one.
    card.layoutNode("loadingProgress")->stopAllActions();
    setProgressNode(card, achievement, needed, animates);

    auto* rewardIcon = card.layoutNode<EngineMenuItemImage>("rewardIcon");
    changeMenuItemImages(rewardIcon, RewardHelper::getIconMedium(reward), "", "");
    rewardIcon->setVisible(true);
    if (!animates) return;

    animateProgress(card, achievement, needed, seen, achievement.currentCount);
    playProgressSound();
    animateButton(card.layoutNode<EngineMenuItem>("collectButton"));
}

void AchievementsMenu::setProgressNode(LuxLayer& card, const Achievement& achievement, int needed, bool animating) {
    // The button and the bar exclude each other. While the bar is to fill, a reward that is ready
    // stays hidden until the fill has ended.
    const bool offersReward = achievement.canCollectReward() && !animating;
    card.layoutNode("collectMenu")->setVisible(offersReward);
    card.layoutNode("loadingHolder")->setVisible(!offersReward);
    if (offersReward) return;

    // Surplus progress is cut off, so 12 of 10 reads 10/10. During an animation the bar itself is
    // left to animateProgress, which sets its start.
    card.setLabel("progressLabel", getFormattedString("%d/%d", std::min(achievement.currentCount, needed), needed));
    if (!animating) card.layoutNode<EngineProgressTimer>("loadingProgress")->setPercentage(achievement.getPercentage());
}

void AchievementsMenu::animateProgress(LuxLayer& card, Achievement& achievement, int needed, int from, int to) {
    // The caller has read the old count before this call and passes it as from.
    achievement.updateLastSeenCount();
    // Runs about 1.4 seconds later, so it holds the achievement. Passing false for animating is
    // what lets the collect button replace a full bar.
    const auto settle = [&card, held = AutoManagedPtr<Achievement>(&achievement), needed] {
        setProgressNode(card, *held, needed, false);
    };
    auto* bar = card.layoutNode<EngineProgressTimer>("loadingProgress");
    bar->setPercentage(toPercent(from, needed));
    bar->runAction(EngineSequence::create(EngineDelayTime::create(kFillDelay),
                                          EngineProgressTo::create(kFillSeconds, toPercent(to, needed)),
                                          CallLambda::create(settle)));
}

// The pulse is relative to the button's own scale, and is given the 1.4 seconds of the bar's delay
// and fill so that it follows them.
void AchievementsMenu::animateButton(EngineMenuItem* button) {
    const float scale = button->getScale();
    button->runAction(AnimationController::getBounceAction(kPulseStepSeconds, kPulseStepSeconds, scale,
                                                           kPulseFactor * scale, kPulseFactor * scale,
                                                           kFillDelay + kFillSeconds));
}

void AchievementsMenu::playProgressSound() {
    // The first card to fill claims the sound; others that ask within the next 1.7 seconds stay
    // silent. The sequence runs on the menu, so it does not depend on any one card.
    if (std::exchange(isProgressSoundBusy, true)) return;
    runAction(EngineSequence::create(EngineDelayTime::create(kFillDelay),
                                     CallLambda::create([] { SoundManager::get()->playEffect(kProgressSound); }),
                                     EngineDelayTime::create(kSoundRestSeconds),
                                     CallLambda::create([this] { isProgressSoundBusy = false; })));
}

void AchievementsMenu::animateAchievementCellFlipping(LuxLayer& card, Achievement& achievement) {
    EngineNode* cell = card.layoutNode("cell");
    // The height is no guide to the card's scale: an earlier flip may be folding it.
    const float scale = cell->getScaleX();
    // Only the height changes, which makes the card seem to turn about its horizontal axis.
    const auto foldTo = [scale](float scaleY) {
        return EngineEaseIn::create(EngineScaleTo::create(kFoldSeconds, scale, scaleY), kFoldEasing);
    };
    const auto refill = [this, &card, held = AutoManagedPtr<Achievement>(&achievement)] {
        setAchievementCellAppearance(card, *held);
    };
    // Touches stay off for the whole flip, about 0.6 seconds, and the last step of the sequence
    // turns them on again. The refill comes after the fold to zero height, so the change of
    // content is not seen.
    setTouchEnabledOnLayer(false);
    cell->runAction(EngineSequence::create(
        EngineDelayTime::create(kFlipDelay), foldTo(0), EngineDelayTime::create(kFoldedSeconds),
        CallLambda::create(refill), foldTo(scale), CallLambda::create([this] { setTouchEnabledOnLayer(true); })));
}

float AchievementsMenu::animateStarShowing(LuxLayer& card, int level) {
    // Built even when no star will run it, because its length is part of the result.
    auto* pop = EngineSpawn::create(runThrough<EngineScaleTo>(kStarScales), runThrough<EngineRotateTo>(kStarAngles));
    EngineSprite* lit = level < kStarCount ? EngineSprite::create(kFullStar) : nullptr;
    if (lit) {
        EngineSprite* star = starOf(card, level);
        lit->setPosition(star->getContentSize().center());
        lit->setRotation(kStarStartAngle);
        lit->setScale(0);
        // The lit star lies on top of the empty one and moves in its coordinates. It is only
        // temporary: the full star that remains is set by setStars at the next refill.
        star->addChild(lit, kNewStarZOrder);
        // The burst hangs on the star below, not on the lit one, which is removed about 0.95
        // seconds after the burst begins and would take the sparks with it.
        lit->runAction(EngineSequence::create(EngineDelayTime::create(kStarDelay),
                                              CallLambda::create([star] { burstFrom(star); }), pop,
                                              EngineDelayTime::create(kStarLingerSeconds), EngineRemoveSelf::create()));
    }
    // A spawn lasts as long as its longest part, here the scaling, so the result is 3 + 0.78 =
    // 3.78 seconds. The lingering is not included.
    return kStarDelay + pop->getDuration();
}
