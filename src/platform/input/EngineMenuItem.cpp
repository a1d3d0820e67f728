/*
 * Builds a menu item around a callback and, when it is activated, runs the callback and then gives
 * the click sound and a haptic tap.
 */
#include "platform/input/EngineMenuItem.h"

#include "platform/base/EngineHooks.h"
#include "platform/java/EngineDevice.h"

EngineMenuItem* EngineMenuItem::create(Callback onActivated) {
    return createObjectFunction<EngineMenuItem>(std::move(onActivated));
}

EngineMenuItem::EngineMenuItem() {
    EngineNode::setAnchorPoint(EngineVec2::CENTER);
}

bool EngineMenuItem::init(Callback onActivated) {
    setCallback(std::move(onActivated));
    return true;
}

void EngineMenuItem::activate() {
    if (!enabled || !callback) return;

    // The callback may remove the item from its menu, and with it the last other reference.
    const AutoManagedPtr<EngineMenuItem> keepAlive(this);
    // Read before the callback, which may change it.
    const std::string sound = getSoundInUserDictionary(kClickSound);
    const Callback current = callback;  // It may replace itself.
    current(this);

    EngineHooks::get().playClick(sound);
    EngineDevice::conditionalImpactOccured(EngineDevice::ImpactFeedbackStyle::Medium);
}
