/*
 * Asks for a yes or no over a darkening overlay; each answer closes the popup, and a yes also
 * posts a notification.
 */
#include "menus/restart/NewGamePopup.h"

#include "platform/base/EngineNotificationCenter.h"

namespace {

constexpr int kOverlayFrom = 20;
constexpr int kOverlayTo = 179;
constexpr int kOverlayZOrder = -5;

}  // namespace

bool NewGamePopup::init() {
    if (!LuxLayer::init("NewGamePopup.plist", false, MenuDisplayMode::Custom)) return false;

    showExitButton = true;
    // The negative z-order puts the overlay behind the root node, which is added with the default
    // order.
    addOverlay(kOverlayFrom, kOverlayTo, kOverlayZOrder, 0);
    addChild(layoutNode("rootNode"));
    return true;
}

MenuHandler NewGamePopup::getHandleForSelector(std::string_view name) {
    if (name == "confirmBtnClicked") return &NewGamePopup::confirmClicked;
    if (name == "cancelBtnClicked") return &NewGamePopup::cancelClicked;
    return &NewGamePopup::exitMenu;
}

void NewGamePopup::confirmClicked() {
    // Closing starts first, so whoever handles the notification runs when this popup is already on
    // its way out.
    exitMenu();
    EngineNotificationCenter::get().postNotification(kNotificationRestoreSaveMenusClosed);
}

void NewGamePopup::cancelClicked() {
    exitMenu();
}

void NewGamePopup::onTouchEnded(EngineTouch* touch, EngineEvent*) {
    if (isOutsideBody(touch)) cancelClicked();
}
