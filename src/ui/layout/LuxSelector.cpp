/*
 * Finds the handler for a selector name in a table, and makes it a menu item's callback.
 */
#include "ui/layout/LuxSelector.h"

#include "platform/input/EngineMenuItem.h"

MenuHandler handlerNamed(std::string_view name, std::initializer_list<std::pair<std::string_view, MenuHandler>> table) {
    for (const auto& [selector, handler] : table) {
        if (selector == name) return handler;
    }
    return {};
}

void LuxSelector::setupMenuItem(EngineMenuItem* item) const {
    if (!item || !isSet()) return;
    item->setCallback([selector = *this](EngineRef* sender) {
        // The handler may release its own target, so this reference holds it until the call
        // returns.
        const AutoManagedPtr<EngineRef> keepAlive(selector.target);
        selector.handler(selector.target, sender);
    });
}
