/*
 * Passes haptic requests to Java, ignoring the style and whether the method was found; the
 * conditional form first asks EngineHooks.
 */
#include "platform/java/EngineDevice.h"

#include "platform/base/EngineHooks.h"
#include "platform/java/EngineJniBridge.h"
#include "platform/java/JavaEngineSupport.h"

void EngineDevice::impactOccured(ImpactFeedbackStyle) {
    EngineJniBridge::call(JavaEngineSupport::performHapticFeedback);
}

void EngineDevice::conditionalImpactOccured(ImpactFeedbackStyle style) {
    if (EngineHooks::get().isHapticFeedbackOn()) impactOccured(style);
}
