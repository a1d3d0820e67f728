#pragma once

#include <functional>
#include <string>

#include "model/rewards/RewardData.h"
#include "ui/screen/LuxLayer.h"

/// A popup whose button, or a tap outside its body, collects a reward: the icon flies into the header, and the
/// callback follows its landing. The back key closes it without collecting. GL thread only.
class BaseRewardPopup : public LuxLayer {
public:
    using Callback = std::function<void()>;

    void onEnter() override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    MenuHandler getHandleForSelector(std::string_view name) override;
    float runExitMenuActions() override;

    void animateAppear();
    void collectReward();
    void collectRewardAndExit();

protected:
    bool initBasePopup(RewardType type, Callback callback);

    virtual std::string getPlistName() const = 0;
    virtual EngineNode* getRootNode() { return layoutNode("rootNode"); }
    virtual EngineNode* getMenuWrapper() { return layoutNode("menuWrapper"); }
    virtual void animateCollect();

    RewardType rewardType = RewardType::None;
    /// Seconds between collecting and leaving.
    float exitDelay = 0;

private:
    void collectButtonClicked(EngineRef* sender);

    Callback onCollected;
    /// A second finger may be down already when the first one collects.
    bool isCollected = false;
};
