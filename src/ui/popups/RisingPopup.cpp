/*
 * Animates the popup's rootNode on entering and on leaving; the returned duration is how long
 * exitMenu waits before removing it.
 */
#include "ui/popups/RisingPopup.h"

#include "ui/animation/AnimationController.h"

void RisingPopup::onEnter() {
    LuxLayer::onEnter();
    AnimationController::animatePopupAppear(layoutNode("rootNode"), AnimationController::kPopupSeconds);
}

float RisingPopup::runExitMenuActions() {
    return AnimationController::animatePopupImplode(layoutNode("rootNode"));
}
