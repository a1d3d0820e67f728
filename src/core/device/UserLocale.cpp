/*
 * Country questions go to the Java side on each call, while the language lives in the settings
 * store under a key built from the logged-in user and a fixed suffix.
 */
#include "core/device/UserLocale.h"

#include "core/device/JavaClasses.h"
#include "core/publisher/PalvexController.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/java/EngineJniBridge.h"

namespace {

/// Each player of the device has a choice of their own.
std::string languageKey() {
    // With a logged-in user "42" the key is "42languageSetInGame".
    return PalvexController::loggedInUser + "languageSetInGame";
}

}  // namespace

std::string getDeviceCountryCodeISO3() {
    return EngineJniBridge::call(JavaFunctions::getCountryCodeISO3).value_or("");
}

std::string getUserCountryCodeISO3() {
    return getDeviceCountryCodeISO3();
}

std::string getUserLanguageCode() {
    const std::string chosen = EngineSettingsStore::get().getStringForKey(languageKey());
    // An empty stored value counts as no choice made.
    return chosen.empty() ? PalvexController::getLoggedInUserLanguage() : chosen;
}

void setUserLanguageCode(const std::string& code) {
    EngineSettingsStore::get().setStringForKey(languageKey(), code);
    PalvexController::updatePalvexSDKLocale(code);
}
