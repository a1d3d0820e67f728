/*
 * Turns completed achievements into banners, keeps them in a first-in, first-out queue and lets
 * one out when the reading screen is clear. `fireNotification` is the single gate: it is tried
 * when a chapter starts, when a banner is queued and when a blocking layer closes. A banner on
 * screen counts as a blocker, so its own exit brings up the next one. Two observers last as long
 * as the controller, while the other three are added at the chapter's start and removed on the
 * return from it.
 */
#include "reading/banners/InGameNotificationController.h"

#include <algorithm>

#include "backend/analytics/AnalyticsController.h"
#include "menus/hud/HudLayer.h"
#include "model/achievements/Achievement.h"
#include "model/achievements/AchievementController.h"
#include "model/localization/Translate.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"
#include "reading/screen/TapToContinue.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"

namespace {

/// A banner is among them, so no two overlap.
constexpr MenuType kBlockers[] = {MenuType::ConversationOverlay,
                                  MenuType::CastIntroductionOverlay,
                                  MenuType::ChapterCompletedMenu,
                                  MenuType::ChooseNPCMenu,
                                  MenuType::ClosetMenu,
                                  MenuType::EndDateOverlay,
                                  MenuType::InGameNotificationMenu,
                                  MenuType::PersonalityMeter,
                                  MenuType::RelationshipMeter,
                                  MenuType::SpeechChoice,
                                  MenuType::StartDateOverlay,
                                  MenuType::StoryLoadingMenu};

MenuType typeOf(EngineRef* layer) {
    // The cast is unchecked, so only notifications that pass a `LuxLayer` may lead here.
    return static_cast<LuxLayer*>(layer)->getType();
}

}  // namespace

InGameNotificationController* InGameNotificationController::get() {
    const GameState* game = GameState::get();
    return game ? static_cast<InGameNotificationController*>(game->inGameNotificationController.get()) : nullptr;
}

InGameNotificationController::InGameNotificationController() {
    EngineNotificationCenter& center = EngineNotificationCenter::get();
    center.addObserver(this, &InGameNotificationController::onStoryReadingStarted, kNotificationChapterWillStart);
    center.addObserver(this, &InGameNotificationController::onReturnFromChapter, kNotificationReturnFromChapter);
}

InGameNotificationController::~InGameNotificationController() {
    // Drops whichever of the five observers are registered at this point, so that no notification
    // reaches a destroyed controller.
    EngineNotificationCenter::get().removeAllObservers(this);
}

void InGameNotificationController::onStoryReadingStarted() {
    // Removed first, so that a second start without a return in between leaves one registration of
    // each, and an achievement does not queue two banners.
    removeReadingObservers();
    EngineNotificationCenter& center = EngineNotificationCenter::get();
    center.addObserver(this, &InGameNotificationController::queueAchievementCollectNotification,
                       kNotificationAchievementCompleted);
    center.addObserver(this, &InGameNotificationController::onLuxLayerEnter, kNotificationLuxLayerOnEnter);
    center.addObserver(this, &InGameNotificationController::onLuxLayerExit, kNotificationLuxLayerOnExit);
    // Banners may have been queued through the public methods before the chapter began; without
    // this try they would wait for the next banner or the next blocker to close.
    fireNotification();
}

void InGameNotificationController::onReturnFromChapter() {
    removeReadingObservers();
    queue.clear();
}

void InGameNotificationController::removeReadingObservers() {
    for (const char* name :
         {kNotificationAchievementCompleted, kNotificationLuxLayerOnEnter, kNotificationLuxLayerOnExit}) {
        EngineNotificationCenter::get().removeObserver(this, name);
    }
}

void InGameNotificationController::queueAchievementCollectNotification(EngineRef* details) {
    const auto* ids = dynamic_cast<const EngineDictionary*>(details);
    // The cast gives null for a null argument as well as for another type, so both are ignored
    // here.
    if (!ids || GameState::get()->isMainMenuActivated) return;

    const Achievement* achievement = AchievementController::get()->getAchievement(
        ids->intForKey(kCompletedSeasonIdKey), ids->intForKey(kCompletedAchievementIdKey));
    // Null either when the achievement is not found or when its last level is of another type; no
    // banner is made then.
    const auto* level =
        achievement ? dynamic_cast<const AchievementLevel*>(achievement->getLastObjectiveLevel()) : nullptr;
    if (!level) return;
    queueCollectNotification(achievement->getObjectiveProfile()->iconName, level->description,
                             translate(achievement->getNotificationText()), achievement->getRewardData().type);
}

void InGameNotificationController::queueCollectNotification(const std::string& iconFile, const std::string& title,
                                                            const std::string& description, RewardType rewardType) {
    // Captures copies of both strings, because the banner runs this when it is shown, which can be
    // long after the references passed in have gone.
    const auto report = [title, description] {
        AnalyticsController::popUpShown(title, description, "inGameNotification");
    };
    addNotificationToQueue(InGameNotificationMenuCollect::create(iconFile, title, description, rewardType, report));
}

void InGameNotificationController::addNotificationToQueue(InGameNotificationMenu* banner) {
    queue.emplace_back(banner);
    fireNotification();
}

void InGameNotificationController::fireNotification() {
    const StoryReadingController* reader = StoryReadingController::get();
    // Any one of these holds the queue back. Nothing is lost, since the banner stays at the front
    // for the next try, and the hand flag below keeps its value too.
    if (!StoryEngine::get() || !reader->isActive() || reader->isSkipping() || !openBlockers.empty() || !HudLayer::get())
        return;

    // Set before the pop, so showing the last banner still turns the hand off. When that banner
    // exits, the next call finds the queue empty and turns it on again.
    TapToContinue::shouldShowHand = queue.empty();
    if (queue.empty()) return;

    // Taken out of the queue before it is displayed, so that a call made from inside the display
    // cannot show it twice; the local pointer holds it meanwhile.
    const auto banner = std::move(queue.front());
    queue.pop_front();
    HudLayer::get()->displayNotification(banner);
}

void InGameNotificationController::onLuxLayerEnter(EngineRef* layer) {
    if (std::ranges::count(kBlockers, typeOf(layer)) > 0) openBlockers.insert(typeOf(layer));
}

void InGameNotificationController::onLuxLayerExit(EngineRef* layer) {
    // `erase` gives 0 for a layer that was not recorded as a blocker, and such an exit does not
    // try the queue. With the closet and a speech choice both open, the first exit gets as far as
    // the check for open blockers and stops; the second lets a banner out.
    if (openBlockers.erase(typeOf(layer)) > 0) fireNotification();
}
