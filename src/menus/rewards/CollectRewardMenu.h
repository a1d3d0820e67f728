#pragma once

#include "model/rewards/RewardData.h"
#include "ui/screen/LuxLayer.h"

/// The short celebration of a collected reward: its picture grows out of the tapped card, turns over sparkles and
/// flies into the header. It blocks all touches, and closes itself. GL thread only.
class CollectRewardMenu : public LuxLayer {
public:
    /// `start` is the world point that the reward comes from, and `mode` that of the screen below.
    static void showCollectReward(RewardData reward, EngineVec2 start, MenuDisplayMode mode);
    static CollectRewardMenu* create(RewardData reward, EngineVec2 start, MenuDisplayMode mode);
    using LuxLayer::init;
    bool init(RewardData reward, EngineVec2 start, MenuDisplayMode mode);

    MenuType getType() const override { return MenuType::CollectRewardMenu; }
    void onEnter() override;
    void fadeOutAndExit();

private:
    void setAppearance(RewardData reward, EngineVec2 start);
    void prepareForAnimation();

    void runRewardMovingAnimation();
    void runNextAnimation();
    void animateIcon();
    void animateHeader();
    void startSparkleAnimation();
    void runExitAnimation();
    void flyIntoHeader();
    void hideSparkles();

    RewardType rewardType = RewardType::None;
};
