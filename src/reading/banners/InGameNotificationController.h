#pragma once

#include <deque>
#include <set>

#include "reading/banners/InGameNotificationMenu.h"

/// Queues the banners of a chapter, and shows one at a time while nothing else asks for the player's attention. Those
/// still waiting when the chapter is left are dropped. `GameState` owns it. GL thread only.
class InGameNotificationController : public EngineRef {
public:
    /// Null without a game state.
    static InGameNotificationController* get();
    InGameNotificationController();
    ~InGameNotificationController() override;

    void queueCollectNotification(const std::string& iconFile, const std::string& title, const std::string& description,
                                  RewardType rewardType);
    void addNotificationToQueue(InGameNotificationMenu* banner);
    /// Shows the oldest banner, if it may.
    void fireNotification();

private:
    void onStoryReadingStarted();
    void onReturnFromChapter();
    void removeReadingObservers();
    void queueAchievementCollectNotification(EngineRef* details);
    void onLuxLayerEnter(EngineRef* layer);
    void onLuxLayerExit(EngineRef* layer);

    std::deque<AutoManagedPtr<InGameNotificationMenu>> queue;
    std::set<MenuType> openBlockers;
};
