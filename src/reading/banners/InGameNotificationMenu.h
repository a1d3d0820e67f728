#pragma once

#include <functional>

#include "model/rewards/RewardData.h"
#include "ui/screen/LuxLayer.h"

/// A banner that rises over the story, stays a few seconds or until it is touched, and fades. GL thread only.
class InGameNotificationMenu : public LuxLayer {
public:
    MenuType getType() const override { return MenuType::InGameNotificationMenu; }
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

    /// Once it is in the scene.
    void showNotification();
    virtual void exitNotification();

protected:
    bool initBanner(std::function<void()> whenShown);
    void setCommonAppearance(const std::string& iconFile, const std::string& title);
    void animateFadeOut(float delay);

private:
    bool exiting = false;
    std::function<void()> onShown;
};

/// Announces that an achievement's reward can be collected.
class InGameNotificationMenuCollect : public InGameNotificationMenu {
public:
    static InGameNotificationMenuCollect* create(const std::string& iconFile, const std::string& title,
                                                 const std::string& description, RewardType rewardType,
                                                 std::function<void()> onShown) {
        return createObjectFunction<InGameNotificationMenuCollect>(iconFile, title, description, rewardType,
                                                                   std::move(onShown));
    }
    using InGameNotificationMenu::init;
    bool init(const std::string& iconFile, const std::string& title, const std::string& description,
              RewardType rewardType, std::function<void()> whenShown);

    void exitNotification() override;
};
