/*
 * Shows a one-button popup that points the player to the system settings, with a text chosen by
 * the kind of notification.
 */
#include "menus/popups/NotificationController.h"

#include "menus/hud/HudLayer.h"
#include "ui/popups/GenericPopup.h"

void NotificationController::showSystemNotificationPopup(NotificationType type, bool queue) {
    const char* text =
        type == NotificationType::UpcomingChapter
            ? "Enable notifications in system settings to receive a notification when this chapter comes out!"
            : "Enable notifications in system settings to receive notifications!";
    GenericPopup* popup =
        GenericPopup::create("Enable notifications", text, "Ok", nullptr, "", nullptr, MenuDisplayMode::FullScreen,
                             GenericPopupTapOutsideAction::CancelOrConfirm);
    HudLayer* hud = HudLayer::get();
    // Without a popup or a HUD to show it on, the request is dropped silently.
    if (!popup || !hud) return;

    // Gives the generic popup a type of its own, by which it can be told from other generic
    // popups.
    popup->setType(MenuType::NotificationPermissionPopup);
    hud->showMenu(popup, queue, false, 1);
}
