/*
 * Lays out a meter centred at the bottom of the window, and gives its subclasses the bar growth
 * and the visibility that they share.
 */
#include "reading/widgets/ChoiceMeter.h"

#include <algorithm>

#include "model/state/ReadingNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "ui/animation/AnimationController.h"

bool ChoiceMeter::initMeter(const std::string& layoutFile, float widest) {
    const EngineSize window = LuxDeviceInfo::getDeviceSize();
    if (!LuxLayer::init(layoutFile, false, MenuDisplayMode::Custom, {std::min(window.width, widest), window.height}))
        return false;

    setTouchEnabled(false);
    // With the anchor at the bottom centre, half the window's width as x centres the meter even
    // when it is narrower than the window.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0});
    setPosition(window.width / 2, 0);
    addChild(layoutNode("rootNode"));
    return true;
}

void ChoiceMeter::holdBack() {
    shown = false;
    setVisible(false);
}

void ChoiceMeter::exitMenu() {
    LuxLayer::exitMenu();
    EngineNotificationCenter::get().postNotification(kNotificationUpdateHeadshotsVisibility);
}

void ChoiceMeter::growBar(EngineNode* bar, float width, float seconds, float shineFrom, float shineSeconds) {
    bar->runAction(EngineResizeTo::create(seconds, {width, bar->getContentSize().height}));
    // The sweep ends kShineLead past the bar's new end: a bar of 200 points sends it to 210.
    AnimationController::animateBarHighlight(shineFrom, bar, shineSeconds, {width + kShineLead, 0});
}
