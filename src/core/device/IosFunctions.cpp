/*
 * Passes requests on to static Java methods through `EngineJniBridge`. Where the bridge returns no
 * value, `ask` substitutes false or an empty result, while the bundle version and the device id
 * have fallbacks of their own. The bundle version is the one answer cached here, and a mutex
 * guards it.
 */
#include "core/device/IosFunctions.h"

#include <cstdlib>
#include <mutex>

#include "core/app/ApplicationShell.h"
#include "core/device/JavaClasses.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/java/EngineJniBridge.h"
#include "platform/java/JavaEngineSupport.h"

namespace {

constexpr const char* kUnknownBundleVersion = "1.0";
constexpr const char* kUnknownDeviceId = "1";

std::mutex bundleVersionMutex;
std::string bundleVersion;

/// Calls a method whose fallback is false or empty.
template <class Result, class... Parameters, class... Arguments>
Result ask(const JavaMethod<Result(Parameters...)>& method, const Arguments&... arguments) {
    // `Result` comes from the method's declared signature, so the fallback is false for a bool and
    // an empty string or list for the others.
    return EngineJniBridge::call(method, arguments...).value_or(Result());
}

}  // namespace

bool IosFunctions::createDirectory(const std::string& path) {
    return ask(JavaFunctions::createDirectory, path);
}

bool IosFunctions::removeFileOrDirectory(const std::string& path) {
    return ask(JavaFunctions::removeFileOrDirectory, path);
}

bool IosFunctions::removeAllFilesInDirectory(const std::string& path) {
    return ask(JavaFunctions::removeAllFilesInDirectory, path);
}

bool IosFunctions::copyItem(const std::string& from, const std::string& to) {
    return ask(JavaFunctions::copyItem, from, to);
}

std::vector<std::string> IosFunctions::getAllFilesInDirectory(const std::string& path) {
    return ask(JavaFunctions::getAllFilesInDirectory, path);
}

std::string IosFunctions::getBundleVersion() {
    // Held across the Java call, so threads that arrive together wait for one answer. The mutex is
    // not recursive: the Java method must not call back into this function or
    // `forgetBundleVersion` on the same thread.
    const std::lock_guard lock(bundleVersionMutex);
    // Empty doubles as "not asked yet", so an empty answer from Java is returned but asked for
    // again next time.
    if (!bundleVersion.empty()) return bundleVersion;

    const std::optional<std::string> answer = EngineJniBridge::call(JavaActivity::getBundleVersion);
    // The fallback is not stored, so a later call can still pick up the real version.
    if (!answer) return kUnknownBundleVersion;
    bundleVersion = *answer;
    return bundleVersion;
}

void IosFunctions::forgetBundleVersion() {
    const std::lock_guard lock(bundleVersionMutex);
    bundleVersion.clear();
}

std::string IosFunctions::getDeviceModel() {
    return ask(JavaEngineSupport::getDeviceModel);
}

std::string IosFunctions::getSystemVersion() {
    return ask(JavaFunctions::getSystemVersion);
}

std::string IosFunctions::getUniqueDeviceIdentifier() {
    // The result of the initialisation can be ignored, because `getUDIDJni` has its own fallback
    // when no answer comes.
    if (!isUDIDinitializedJni()) initUDIDJni();
    return getUDIDJni();
}

std::string IosFunctions::generateUUID() {
    return ask(JavaFunctions::generateUUID);
}

std::string IosFunctions::getLocalizedDateFullShort(double time, const std::string& languageCode) {
    return ask(JavaFunctions::getLocalizedDateShort, time, languageCode);
}

std::string IosFunctions::getLocalizedDateMonthYear(double time, const std::string& languageCode) {
    return ask(JavaFunctions::getLocalizedDateMonthYear, time, languageCode);
}

std::string IosFunctions::formatNumberForLocale(const std::string& localeCode, float value) {
    return ask(JavaFunctions::formatNumberForLocale, localeCode, value);
}

std::string IosFunctions::toUppercase(const std::string& text) {
    return ask(JavaFunctions::toUppercase, text);
}

void IosFunctions::openURL(const std::string& url) {
    // The bridge's result is dropped, so the caller does not learn whether the request reached
    // Java.
    EngineJniBridge::call(JavaFunctions::openURL, url);
}

void IosFunctions::showQuitGameDialog(const std::string& question, const std::string& quitText,
                                      const std::string& cancelText) {
    EngineJniBridge::call(JavaActivity::showQuitGameDialog, question, quitText, cancelText);
}

void IosFunctions::requestReview() {
    EngineJniBridge::call(JavaActivity::requestReview);
}

void IosFunctions::startAppsFlyer() {
    EngineJniBridge::call(JavaActivity::startAppsFlyer);
}

void IosFunctions::clearUserDefault() {
    EngineJniBridge::call(JavaEngineSupport::clearUserDefault);
}

void IosFunctions::exitApp() {
    // Not `exit`: it would destroy the statics under the feet of the threads that are still running.
    std::_Exit(EXIT_SUCCESS);
}

void IosFunctions::registerForNotifications() {
    EngineJniBridge::call(JavaFunctions::registerForNotifications);
}

bool IosFunctions::checkForNotificationAuthorization() {
    // Checked first: once the flag is set, this neither asks nor registers, even when
    // notifications are enabled.
    if (EngineSettingsStore::get().getBoolForKey(kDidShowNotificationOptInKey)) return false;
    // With permission already there, no question is needed, so it registers directly and returns
    // false to tell the caller not to wait.
    if (ApplicationShell::get().areNotificationsEnabled()) {
        registerForNotifications();
        return false;
    }
    // Loading waits for the answer, so a request that reached nobody must not count.
    return EngineJniBridge::call(JavaFunctions::requestNotificationPermissions);
}

bool isUDIDinitializedJni() {
    return ask(JavaOpenUdid::isInitialized);
}

bool initUDIDJni() {
    // `sync` returns nothing in Java, so this bool speaks of the call itself and not of whether an
    // id is ready.
    return EngineJniBridge::call(JavaOpenUdid::sync);
}

std::string getUDIDJni() {
    // Only a missing answer becomes the fallback; an empty string from Java is passed through.
    return EngineJniBridge::call(JavaOpenUdid::getOpenUDID).value_or(kUnknownDeviceId);
}
