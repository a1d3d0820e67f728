/*
 * Passes texts to the global localizer, whose base version asks the engine's translate hook.
 */
#include "ui/layout/LuxLocalizer.h"

#include "platform/base/EngineHooks.h"

LuxLocalizer::LuxLocalizer() {
    if (!globalLocalizer) globalLocalizer = this;
}

LuxLocalizer::~LuxLocalizer() {
    // Another localizer may have become the global one, and it must stay.
    if (globalLocalizer == this) globalLocalizer = nullptr;
}

std::string LuxLocalizer::getLocalizedString(const std::string& text) {
    return EngineHooks::get().translate(text);
}

std::string LuxLocalizer::localizedString(const std::string& text) {
    return globalLocalizer ? globalLocalizer->getLocalizedString(text) : text;
}
