/*
 * Fills the loading scales from the measured device and resolves button names to handlers, asking
 * the responder before the added selectors.
 */
#include "ui/layout/LuxLoadingSettings.h"

#include "ui/layout/LuxDeviceInfo.h"

LuxLoadingSettings LuxLoadingSettings::forThisDevice() {
    const float scale = LuxDeviceInfo::getDeviceScale();
    return {.imageScale = scale, .fontScale = scale, .layoutScale = scale};
}

void LuxLoadingSettings::addSelector(const std::string& name, EngineRef* target, MenuHandler handler) {
    LuxSelector selector{target, std::move(handler)};
    // An unset selector or an empty name is ignored, so it cannot erase an earlier entry; a
    // repeated name replaces it.
    if (selector.isSet() && !name.empty()) selectors[name] = std::move(selector);
}

LuxSelector LuxLoadingSettings::getSelector(std::string_view name) const {
    if (responder) {
        LuxSelector answer{responder->getTarget(), responder->getHandleForSelector(name)};
        if (answer.isSet()) return answer;
    }
    const auto added = selectors.find(name);
    return added == selectors.end() ? LuxSelector{} : added->second;
}
