#pragma once

#include <vector>

#include "model/rewards/RewardData.h"
#include "ui/screen/LuxLayer.h"

class Achievement;
class EngineMenuItem;
class ScrollableLayer;
class SeasonState;

/// The Challenges tab: a card for each of a season's achievements, on which its rewards are collected, and the strip
/// of the season's endings. The cards and the strip have source files of their own. GL thread only.
class AchievementsMenu : public LuxLayer {
public:
    /// Null for a season that is not begun.
    static AchievementsMenu* create(int seasonId);
    AchievementsMenu();
    ~AchievementsMenu() override;
    using LuxLayer::init;
    bool init(int id);

    MenuType getType() const override { return MenuType::AchievementsMenu; }
    void onEnter() override;
    float runExitMenuActions() override;

    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override;

private:
    void loadAchievements();
    void setAppearance();
    void addObservers();
    LuxLayer* findCard(int achievementId);

    void achievementUpdated(EngineRef* id);
    void achievementCollectClicked(EngineMenuItem* sender);
    void achievementRewardIconClicked();

    // Cards

    LuxLayer* createCellTemplate();
    void setAchievementCellAppearance(LuxLayer& card, Achievement& achievement);
    void setCellAppearance(LuxLayer& card, Achievement& achievement, RewardType reward, int needed);
    static void setStars(LuxLayer& card, const Achievement& achievement);
    static void setProgressNode(LuxLayer& card, const Achievement& achievement, int needed, bool animating);
    static void animateProgress(LuxLayer& card, Achievement& achievement, int needed, int from, int to);
    static void animateButton(EngineMenuItem* button);
    void playProgressSound();
    void animateAchievementCellFlipping(LuxLayer& card, Achievement& achievement);
    /// Returns how long it takes, also for a level that has no star.
    static float animateStarShowing(LuxLayer& card, int level);

    // Endings

    void setSeasonEndMenuNodes();
    EngineNode* generateEndingCell(int index, bool isReached, bool isLast);
    void createEndingsScroller();
    void seasonEndButtonCLicked(EngineNode* sender);
    void onScreenExit(EngineRef* screen);

    int seasonId = 0;
    AutoManagedPtr<SeasonState> season;
    /// In the order of their cards.
    std::vector<AutoManagedPtr<Achievement>> achievements;
    AutoManagedPtr<ScrollableLayer> listScroller;
    AutoManagedPtr<ScrollableLayer> endingsScroller;
    /// Lets several cards that fill at once share one sound.
    bool isProgressSoundBusy = false;
};
