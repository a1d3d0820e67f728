/*
 * Ties one screen to the menu queue: starting the entry adds the screen to the holder node and
 * hides bars, finishing shows those bars again. Screens are compared by type, not by identity.
 */
#include "ui/queue/MenuExecutionObject.h"

#include "ui/UiHost.h"
#include "ui/screen/LuxLayer.h"

MenuExecutionObject* MenuExecutionObject::create(LuxLayer* screen) {
    return createObjectFunction<MenuExecutionObject>(screen);
}

bool MenuExecutionObject::init(LuxLayer* screen) {
    if (!screen) return false;
    menu = screen;
    // Read once, so the screen must have its slot before the entry is created.
    slot = screen->getQueueSlot();
    return true;
}

bool MenuExecutionObject::isEqual(const ExecutionObject& other) const {
    const auto* otherEntry = dynamic_cast<const MenuExecutionObject*>(&other);
    return otherEntry && otherEntry->menu->getType() == menu->getType();
}

void MenuExecutionObject::onStart() {
    EngineNode* holder = UiHost::get().findMainLayerNode("popup_size");
    if (!holder) return;

    showBarsWithoutRoom(false);
    // With the anchor at the bottom centre, this point is where the middle of the screen's lower
    // edge goes. addChild comes last, because it can enter the screen, which should find all of
    // this set.
    menu->setPosition(holder->getContentSize().width / 2, LuxLayer::getPositionYForMenuDisplayMode(menu->displayMode));
    menu->shownByMenuQueue = true;
    menu->setAnchorPoint({0.5f, 0});
    menu->setIgnoreAnchorPointForPosition(false);
    holder->addChild(menu);
}

bool MenuExecutionObject::shouldFinish(const LuxLayer& exitingLayer) const {
    return exitingLayer.getType() == menu->getType() && exitingLayer.getQueueSlot() == menu->getQueueSlot();
}

void MenuExecutionObject::showBarsWithoutRoom(bool visible) const {
    // WithHeader, for example, leaves the header alone and switches only the footer.
    if (!isHeaderVisibleForDisplayMode(menu->displayMode)) UiHost::get().setHeaderVisible(visible);
    if (!isFooterVisibleForDisplayMode(menu->displayMode)) UiHost::get().setFooterVisible(visible);
}

bool MenuExecutionObject::isHeaderVisibleForDisplayMode(MenuDisplayMode mode) {
    return mode == MenuDisplayMode::WithHeader || mode == MenuDisplayMode::WithHeaderAndFooter;
}

bool MenuExecutionObject::isFooterVisibleForDisplayMode(MenuDisplayMode mode) {
    return mode == MenuDisplayMode::WithFooter || mode == MenuDisplayMode::WithHeaderAndFooter;
}
