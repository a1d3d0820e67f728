#pragma once

#include "ui/screen/LuxLayer.h"

class HudHeaderStateController;
class MainLayer;

/// The bar at the top: the return buttons, the logo, the chapter's title, and the gallery and rewards buttons. Its
/// state controller decides which of them show. GL thread only.
class HudHeader : public LuxLayer {
public:
    /// Null when there is no HUD.
    static HudHeader* get();
    static HudHeader* create(MainLayer* main) { return createObjectFunction<HudHeader>(main); }
    using LuxLayer::init;
    bool init(MainLayer* main);

    MenuType getType() const override { return MenuType::HudHeader; }
    MenuHandler getHandleForSelector(std::string_view name) override;

    /// Counted: a hide takes effect at once, and it shows again after as many shows as hides.
    void setRootMenuVisible(bool visible);
    void showPalvexMenu();
    void hidePalvexMenu();

    void homeClicked();
    void exitButtonClicked();
    void galleryClicked();
    void rewardsClicked();

    void showGallery(bool animated) { showCornerButton("galleryNode", animated); }
    void hideGallery(bool animated, float delay) { hideCornerButton("galleryNode", animated, delay); }
    void showRewards(bool animated) { showCornerButton("rewardsNode", animated); }
    void hideRewards(bool animated, float delay) { hideCornerButton("rewardsNode", animated, delay); }
    void setGalleryNotificatorVisibility(bool visible) { layoutNode("galleryNotificator")->setVisible(visible); }
    void setRewardsNotificatorVisibility(bool visible) { layoutNode("rewardsNotificator")->setVisible(visible); }

    /// Where rewards fly to.
    EngineNode* getRewardIcon() { return layoutNode("rewardsNode"); }
    EngineNode* getLogo() { return layoutNode("logoRegular"); }
    EngineVec2 getHomeButtonZeroWorldPosition() { return layoutNode("homeMenu")->convertToWorldSpace({}); }
    EngineRect getButtonTouchArea() { return layoutNode("touchArea")->getBoundingBox(); }

    /// Also enables or disables the three return buttons.
    void setTouchEnabled(bool enabled) override;
    /// Whether taps on the header are reported while a chapter is read.
    void setAllowTouch(bool allow) { allowTouch = allow; }
    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

private:
    void setAppearance();
    void showCornerButton(std::string_view name, bool animated);
    void hideCornerButton(std::string_view name, bool animated, float delay);

    AutoManagedPtr<HudHeaderStateController> stateController;
    int rootMenuHideCount = 0;
    bool allowTouch = true;
};
