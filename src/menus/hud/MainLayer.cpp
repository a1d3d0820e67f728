/*
 * Sets up the root layer in two steps and passes touches on to the home screen. init loads the
 * layout and centres it; setAppearance must follow, since it hangs the HUD and the home screen on
 * the layout's nodes. Until then both pointers are null, which is why the other methods check
 * them.
 */
#include "menus/hud/MainLayer.h"

#include "menus/home/MainMenuLayer.h"
#include "menus/hud/HudLayer.h"
#include "model/data/GameProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/state/GameState.h"
#include "platform/render/EngineSprite.h"
#include "story/scene/GameScene.h"

namespace {

// Keeps the last read season if its profile exists, and also when there are no seasons to choose
// from. If the last read id is 7 but only 1 and 2 have profiles, the first in the list is used.
int lastReadOrFirstSeasonId() {
    const int lastRead = GameState::get()->lastStoryId;
    const std::vector<SeasonProfile*> seasons = GameProfile::all<SeasonProfile>();
    return seasons.empty() || GameProfile::find<SeasonProfile>(lastRead) ? lastRead : seasons.front()->profileId;
}

}  // namespace

MainLayer* MainLayer::get() {
    const GameScene* scene = GameScene::get();
    return scene ? scene->getMainLayer() : nullptr;
}

EngineSize MainLayer::mainlayerSize() {
    return getSizeForMenuDisplayMode(MenuDisplayMode::SafeArea);
}

bool MainLayer::init() {
    if (!LuxLayer::init("MainLayer.plist", false, MenuDisplayMode::Custom, mainlayerSize())) return false;
    if (!widget->isLoaded()) return false;

    backKeyExits = false;
    claimsTouches = false;
    // The layer has the size of the safe area but is centred on the whole window.
    const EngineSize window = LuxDeviceInfo::getDeviceSize();
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(window.width / 2, window.height / 2);
    widget->adoptInto(this);
    return true;
}

void MainLayer::setAppearance() {
    // These two cover the whole device, beyond the safe area that limits the layer itself.
    layoutNode("storyNode")->setContentSize(LuxDeviceInfo::getDeviceSize());
    layoutNode("filterNode")->setContentSize(LuxDeviceInfo::getDeviceSize());

    EngineNode* headerHolder = layoutNode("header");
    hud = HudLayer::create(this, {0, headerHolder->getContentSize().height});
    headerHolder->addChild(hud);

    EngineNode* homeHolder = layoutNode("mainMenu");
    const EngineSize size = homeHolder->getContentSize();
    mainMenu = MainMenuLayer::create(lastReadOrFirstSeasonId(), size);
    // Hangs from the middle of the holder's top edge: in a holder of 600 by 900 the position is
    // (300, 900).
    mainMenu->setAnchorPoint({0.5f, 1});
    mainMenu->setPosition(size.width / 2, size.height);
    homeHolder->addChild(mainMenu);
    forceRemoveScreenTouchFilter();
}

int MainLayer::getSeasonId() const {
    return mainMenu ? mainMenu->getSeasonId() : lastReadOrFirstSeasonId();
}

EngineSprite* MainLayer::getDiamondWithIndex(int index) const {
    return widget->getNodeWithFormat<EngineSprite>("diamond_%d", index);
}

void MainLayer::hide() {
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    if (mainMenu) mainMenu->hide();
}

void MainLayer::show() {
    if (mainMenu) mainMenu->show();
    setTouchEnabled(true);
}

void MainLayer::exitMenu() {
    LuxLayer::exitMenu();
    if (mainMenu) mainMenu->exitMenu();
}

// Asked again at each touch event, so the answer follows the queue as screens open and close.
LuxLayer* MainLayer::touchableHomeScreen() const {
    return hud && hud->getTopActiveObject() ? nullptr : mainMenu.get();
}

bool MainLayer::onTouchBegan(EngineTouch* touch, EngineEvent* event) {
    LuxLayer* home = touchableHomeScreen();
    return home && home->onTouchBegan(touch, event);
}

void MainLayer::onTouchMoved(EngineTouch* touch, EngineEvent* event) {
    if (LuxLayer* home = touchableHomeScreen()) home->onTouchMoved(touch, event);
}

void MainLayer::onTouchEnded(EngineTouch* touch, EngineEvent* event) {
    if (LuxLayer* home = touchableHomeScreen()) home->onTouchEnded(touch, event);
}
