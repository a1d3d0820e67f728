/*
 * Builds the header bar from its layout, handles taps on its buttons and decides which touches the
 * bar claims. Which return button shows, and whether the logo and title do, is left to the state
 * controller, which listens to notifications and calls back into this layer. The button handlers
 * post a notification or go through the HUD, so they do not switch the header's state themselves.
 * Header taps during a chapter travel the same way, as a notification that the controller answers.
 */
#include "menus/hud/HudHeader.h"

#include <algorithm>

#include "backend/analytics/AnalyticsController.h"
#include "closet/screen/ClosetMenu.h"
#include "core/publisher/PalvexController.h"
#include "menus/gallery/GalleryMenu.h"
#include "menus/hud/ChapterInView.h"
#include "menus/hud/HudHeaderStateController.h"
#include "menus/hud/HudLayer.h"
#include "menus/hud/MainLayer.h"
#include "menus/rewards/AchievementRewardsMenu.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/render/EngineSprite.h"
#include "ui/animation/AnimationController.h"
#include "ui/sound/SoundNotifications.h"

namespace {

constexpr float kCornerButtonFadeSeconds = 0.3f;

}  // namespace

HudHeader* HudHeader::get() {
    const HudLayer* hud = HudLayer::get();
    return hud ? hud->getHeader() : nullptr;
}

bool HudHeader::init(MainLayer* main) {
    const EngineSize size = main->layoutNode("header")->getContentSize();
    if (!LuxLayer::init("HudHeader.plist", false, MenuDisplayMode::Custom, size)) return false;

    widget->adoptInto(this);
    backKeyExits = false;
    setAppearance();
    // Comes after the layout is in place, since its constructor reads the resting pose of the logo
    // and the buttons from it.
    stateController = makeManaged<HudHeaderStateController>(*this);
    addChild(stateController);
    return true;
}

void HudHeader::setAppearance() {
    if (LuxDeviceInfo::hasTopNotch()) {
        EngineNode* home = layoutNode("homeNode");
        home->setPositionY(home->getParent()->getBoundingBox().size.height / 2);
    }
    // Transparent, not invisible, because the title's fade starts from the current opacity.
    layoutNode("storyNameNode")->setOpacity(0);
    hideGallery(false, 0);
    hideRewards(false, 0);
    layoutNode<EngineSprite>("logoRegular")->setLocalizedTexture("logo_small.png");
    layoutNode("overlay")->setVisible(false);
    layoutNode("overlay")->setOpacity(0);
}

MenuHandler HudHeader::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"homeClicked", &HudHeader::homeClicked},
                               {"exitButtonClicked", &HudHeader::exitButtonClicked},
                               {"galleryClicked", &HudHeader::galleryClicked},
                               {"rewardsClicked", &HudHeader::rewardsClicked}});
}

void HudHeader::setRootMenuVisible(bool visible) {
    // Two hides and one show leave the count at 1, still hidden. Stopping at 0 keeps a surplus
    // show from cancelling a later hide.
    rootMenuHideCount = std::max(0, rootMenuHideCount + (visible ? -1 : +1));
    layoutNode("rootMenu")->setVisible(rootMenuHideCount == 0);
}

void HudHeader::showPalvexMenu() {
    PalvexController::showMenu();
}

void HudHeader::hidePalvexMenu() {
    PalvexController::hideMenu();
}

void HudHeader::homeClicked() {
    AnalyticsController::buttonClicked("Home", "", "");
    EngineNotificationCenter::get().postNotification(kNotificationShowMainMenu);
    GameState::get()->mainMenuSeen = true;
}

void HudHeader::exitButtonClicked() {
    if (HudLayer* hud = HudLayer::get()) hud->closeTopActiveObject();
}

void HudHeader::galleryClicked() {
    if (HudLayer* hud = HudLayer::get()) hud->showMenu(GalleryMenu::create(MainLayer::get()->getSeasonId()), false);
}

void HudHeader::rewardsClicked() {
    if (HudLayer* hud = HudLayer::get()) {
        hud->showMenu(AchievementRewardsMenu::create(MainLayer::get()->getSeasonId()), false);
    }
}

void HudHeader::showCornerButton(std::string_view name, bool animated) {
    EngineNode* button = layoutNode(name);
    button->stopAllActions();
    // Only a hidden button fades in. One that is visible, perhaps caught in the middle of fading
    // out, goes straight to full opacity. The test has to come before setVisible(true) below.
    if (animated && !button->isVisible()) {
        AnimationController::animateFadeIn(button, kCornerButtonFadeSeconds, 0);
    } else {
        button->setOpacity(kOpaque);
    }
    button->setVisible(true);
}

void HudHeader::hideCornerButton(std::string_view name, bool animated, float delay) {
    EngineNode* button = layoutNode(name);
    // Also drops a fade that is still waiting out its delay.
    button->stopAllActions();
    if (animated) {
        AnimationController::animateFadeOut(button, kCornerButtonFadeSeconds, delay);
    } else {
        button->setVisible(false);
    }
}

void HudHeader::setTouchEnabled(bool enabled) {
    LuxLayer::setTouchEnabled(enabled);
    // The base class turns touches on before there is a layout.
    if (!widget) return;
    // The state controller switches the home button's item too, so the later call wins.
    for (const char* name : {"exitButton", "backButton", "homeButton"})
        layoutNode<EngineMenuItem>(name)->setEnabled(enabled);
}

bool HudHeader::onTouchBegan(EngineTouch* touch, EngineEvent*) {
    if (!ChapterInView::isOpen()) return isTouchWithinNode(touch, layoutNode("rootNode"));
    ClosetMenu* closet = ClosetMenu::get();
    // A touch on the closet's name button is left unclaimed, even inside the touch area.
    if (closet && closet->chooseNameButtonTouched(touch->getLocation())) return false;
    return isTouchWithinNode(touch, layoutNode("touchArea"));
}

void HudHeader::onTouchEnded(EngineTouch* touch, EngineEvent*) {
    const bool isReading = ChapterInView::isOpen() && !GameState::get()->isMainMenuActivated;
    // The finger has to lift inside the area as well, so a drag that leaves it is not reported.
    if (isReading && allowTouch && isTouchWithinNode(touch, layoutNode("touchArea"))) {
        EngineNotificationCenter::get().postNotification(kNotificationHudHeaderTapped);
    }
}
