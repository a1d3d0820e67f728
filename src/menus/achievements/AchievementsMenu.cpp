/*
 * Shows a season's achievements as a scrolling list of cards, with the season's endings in a
 * scroller of their own. `init` sorts the achievements once and builds one card for each, tagged
 * with the achievement's id. That tag is the link used later: update notifications and collect
 * taps both use it to find the card, which then flips to its new state. The menu takes the touches
 * itself and passes them to the two scrollers.
 */
#include "menus/achievements/AchievementsMenu.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "menus/hud/HudHeader.h"
#include "menus/rewards/CollectRewardMenu.h"
#include "model/achievements/Achievement.h"
#include "model/achievements/AchievementController.h"
#include "model/prompts/TutorialController.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/StateNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/input/EngineMenuItem.h"
#include "ui/animation/AnimationController.h"
#include "ui/scroll/ScrollableLayer.h"
#include "ui/scroll/ScrolledMenu.h"

namespace {

constexpr float kListTopMargin = 35;
constexpr float kListBottomMargin = 20;
/// In layout units.
constexpr float kCardGap = 30;

/// The nearest to its next reward comes first, and the finished ones last.
bool comesBefore(const Achievement* a, const Achievement* b) {
    // When just one of the two is finished, `a` comes first exactly if `b` is the finished one.
    if (a->isFinished() != b->isFinished()) return b->isFinished();
    const float lead = a->isFinished() ? 0 : a->getPercentage() - b->getPercentage();
    // Progress of 80 against 50 gives a lead of 30, so `a` goes first. Equal progress, and any two
    // finished ones, fall back to the lower id, which keeps the order the same each time the menu
    // opens.
    return std::abs(lead) > FLT_EPSILON ? lead > 0 : a->achievementId < b->achievementId;
}

}  // namespace

AchievementsMenu* AchievementsMenu::create(int seasonId) {
    return createObjectFunction<AchievementsMenu>(seasonId);
}

AchievementsMenu::AchievementsMenu() = default;

AchievementsMenu::~AchievementsMenu() = default;

bool AchievementsMenu::init(int id) {
    season = GameState::findSeason(id);
    // Without a season nothing is built, and the creation fails.
    if (!season || !LuxLayer::init("AchievementsMenu.plist", false, MenuDisplayMode::WithFooter)) return false;

    seasonId = id;
    widget->adoptInto(this);
    // The order matters here: the cards are made from the sorted list, and the observers come
    // last, when there are cards for them to find.
    loadAchievements();
    setAppearance();
    setSeasonEndMenuNodes();
    createEndingsScroller();
    addObservers();
    season->achievementsSeen = true;
    return true;
}

void AchievementsMenu::loadAchievements() {
    // Sorts a list of its own, so the season's order is left alone. The cards keep this order
    // while the menu is open, even when progress changes.
    std::vector<Achievement*> all = season->getAchievements();
    std::ranges::sort(all, comesBefore);
    achievements.assign(all.begin(), all.end());
}

void AchievementsMenu::setAppearance() {
    EngineNode* list = layoutNode("allAchievementsNode");
    // Depth is measured downwards from the list's origin, hence the negative positions. With cards
    // 200 high and a scale factor of 1, the first sits at -35 and the second at -265; after two
    // cards the depth is 495, and the bottom margin makes the scrolled height 515.
    float depth = kListTopMargin;
    std::vector<LuxLayer*> cards;
    for (const Achievement* achievement : achievements) {
        LuxLayer* card = cards.emplace_back(createCellTemplate());
        card->setPosition(list->getContentSize().width / 2, -depth);
        // `findCard` looks cards up by this tag.
        card->setTag(achievement->achievementId);
        list->addChild(card);
        depth += card->getContentSize().height + kCardGap * ipadRetinaScaleFactor;
    }
    listScroller = createClippedScroller(layoutNode("scrollHolder"), list, depth + kListBottomMargin);
    // The scroller takes no touches by itself, since the menu's own touch methods pass them on.
    listScroller->setTouchEnabled(false);

    // Only now, since the move into the scroller stops the cards' animations.
    for (std::size_t i = 0; i < cards.size(); ++i) setAchievementCellAppearance(*cards[i], *achievements[i]);
}

void AchievementsMenu::addObservers() {
    EngineNotificationCenter& center = EngineNotificationCenter::get();
    center.addObserver(this, &AchievementsMenu::achievementUpdated, kNotificationAchievementUpdated);
    center.addObserver(this, &AchievementsMenu::onScreenExit, kNotificationLuxLayerOnExit);
}

LuxLayer* AchievementsMenu::findCard(int achievementId) {
    // Null when no card carries this id, so callers must check.
    return dynamic_cast<LuxLayer*>(layoutNode("allAchievementsNode")->getChildByTag(achievementId));
}

void AchievementsMenu::onEnter() {
    LuxLayer::onEnter();
    AchievementController::get()->refreshNotificators();
    if (HudHeader* header = HudHeader::get()) header->showRewards(true);
    const float seconds = AnimationController::animateFooterMenuEnter(layoutNode("contentNode"), layoutNode("bg"));
    // The tutorial waits for as long as the entry animation takes, so that it opens over a menu
    // that has settled.
    scheduleOnce(
        "tutorial", [](float) { TutorialController::get()->showTutorial(TutorialType::AchievementsMenu); }, seconds);
}

float AchievementsMenu::runExitMenuActions() {
    if (HudHeader* header = HudHeader::get()) header->hideRewards(true, 0);
    return AnimationController::animateFooterMenuExit(layoutNode("contentNode"), layoutNode("bg"));
}

void AchievementsMenu::achievementUpdated(EngineRef* id) {
    const auto* number = dynamic_cast<EngineInteger*>(id);
    // The notification must carry the id as an `EngineInteger`; anything else is ignored.
    if (!number) return;

    LuxLayer* card = findCard(number->getValue());
    Achievement* achievement = season->getAchievement(number->getValue());
    // Both must be found, so an id without a card or an achievement in this season changes
    // nothing.
    if (card && achievement) animateAchievementCellFlipping(*card, *achievement);
}

void AchievementsMenu::achievementCollectClicked(EngineMenuItem* sender) {
    // Disabled before anything else, so a second tap cannot collect the same reward while the
    // animations run.
    sender->setEnabled(false);
    const AutoManagedPtr<Achievement> achievement(season->getAchievement(sender->getTag()));
    LuxLayer* card = findCard(sender->getTag());
    if (!achievement || !card) return;

    // The level, the reward and the icon's position are read before `collectRewardAndLevelUp`
    // moves the achievement on. The star shown below must be the one for the level just completed.
    const int level = achievement->levelNum;
    CollectRewardMenu::showCollectReward(achievement->getRewardData(season->getGenderForCast(kPlayerId)),
                                         card->layoutNode("rewardIcon")->getWorldPosition(), displayMode);
    AchievementController::get()->collectRewardAndLevelUp(seasonId, achievement);

    // The lambda holds its own copy of the smart pointer to the achievement, because it runs after
    // this method has returned. The card is held only as a plain pointer, so it must stay in the
    // list until then.
    const auto flip = [this, card, achievement] { animateAchievementCellFlipping(*card, *achievement); };
    // The flip is delayed by the time that `animateStarShowing` returns, so the star is seen
    // before the card turns.
    runAction(
        EngineSequence::create(EngineDelayTime::create(animateStarShowing(*card, level)), CallLambda::create(flip)));
}

void AchievementsMenu::achievementRewardIconClicked() {
    TutorialController::get()->showTutorial(TutorialType::AchievementRewards, {}, true);
}

bool AchievementsMenu::onTouchBegan(EngineTouch* touch, EngineEvent* event) {
    // A touch starts in one scroller at most, and the achievements list is asked first.
    if (isTouchWithinNode(touch, layoutNode("scrollHolder"))) {
        listScroller->onTouchBegan(touch, event);
    } else if (isTouchWithinNode(touch, layoutNode("seasonEndHolder"))) {
        endingsScroller->onTouchBegan(touch, event);
    }
    // Claims the touch even outside both scrollers, so its later moves and its end still come
    // here.
    return true;
}

void AchievementsMenu::onTouchMoved(EngineTouch* touch, EngineEvent* event) {
    // The menu does not record which scroller the touch began in, so both are told of each move,
    // end and cancellation.
    listScroller->onTouchMoved(touch, event);
    endingsScroller->onTouchMoved(touch, event);
}

void AchievementsMenu::onTouchEnded(EngineTouch* touch, EngineEvent* event) {
    listScroller->onTouchEnded(touch, event);
    endingsScroller->onTouchEnded(touch, event);
}

void AchievementsMenu::onTouchCancelled(EngineTouch* touch, EngineEvent* event) {
    listScroller->onTouchCancelled(touch, event);
    endingsScroller->onTouchCancelled(touch, event);
}
