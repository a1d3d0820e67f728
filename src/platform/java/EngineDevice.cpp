#include "platform/java/EngineDevice.h"

#include "platform/java/EngineJniBridge.h"
#include "platform/java/JavaEngineSupport.h"

void EngineDevice::impactOccured(ImpactFeedbackStyle) {
    EngineJniBridge::call(JavaEngineSupport::performHapticFeedback);
}

void EngineDevice::conditionalImpactOccured(ImpactFeedbackStyle) {
    // PENDING(EngineHooks): impactOccured, when the hooks say that haptic feedback is on
}
