/*
 * Free functions through which any code can translate without holding the controller; with no
 * current controller, the key itself comes back.
 */
#include "model/localization/Translate.h"

#include "model/localization/LocalizationController.h"

const std::string& translate(const std::string& key) {
    const LocalizationController* controller = LocalizationController::get();
    return controller ? controller->translate(key) : key;
}

std::string translate(std::string&& key) {
    const std::string& text = translate(key);
    // An unchanged address means that no other text was found, so the caller's string is moved,
    // not copied.
    if (&text == &key) return std::move(key);
    return text;
}
