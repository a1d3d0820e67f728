/*
 * Holds the table that maps English interface texts to the player's language, and the language
 * record that is applied. setLanguageProfile has to come first, since the downloadable files are
 * named after the record it copies. applyUILocalization then fills the table from the shipped
 * texts and lays the downloaded ones over them, and applyProfilesLocalization writes texts into
 * the records of GameProfile. The path getters that take only a name fall back to the default
 * language. changeLanguage unloads the design data and reloads the game.
 */
#include "model/localization/LocalizationController.h"

#include <algorithm>

#include "core/app/ApplicationShell.h"
#include "core/device/IosFunctions.h"
#include "core/device/UserLocale.h"
#include "core/publisher/PalvexController.h"
#include "core/text/StringUtils.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/host/ModelServer.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/base/Numbers.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/files/PropertyList.h"
#include "ui/layout/LuxUtils.h"

namespace {

/// The code as it may stand in a path. A save from the server can set the player's language to any text.
std::string safeCode(const std::string& code) {
    // So "../de" and "a/b" both become the default code, while "pt-BR" passes.
    const bool leavesFolder = code.find('/') != std::string::npos || code.find("..") != std::string::npos;
    return leavesFolder ? LocalizationController::defaultLanguageCode : code;
}

std::string languageFolder(const std::string& code) {
    return "localization/" + safeCode(code);
}

std::string pathIfItExists(const std::string& path) {
    return EngineFileUtils::get().isFileExist(path) ? path : std::string();
}

}  // namespace

void LocalizationController::applyUILocalization(const std::string& code) {
    translations.clear();
    // English texts are their own keys, so English needs no shipped table.
    if (safeCode(code) != defaultLanguageCode) readShippedTexts(code);

    // An unknown code is applied as English, so it is the records that are compared.
    const LanguageProfile* language = getLanguageProfileForLanguageCode(code);
    if ((language ? language->languageCode : code) == getAppliedLanguageCode()) applyDownloadableUILocalization();

    EngineNotificationCenter::get().postNotification(kUILocalizationReadyNotification);
}

void LocalizationController::readShippedTexts(const std::string& code) {
    const std::string folder = languageFolder(code) + "/localizedText";
    std::vector<std::string> fileNames = IosFunctions::getAllFilesInDirectory(folder);
    // A text may stand in several files and the last one read wins, so the order must not depend
    // on the directory listing.
    std::ranges::sort(fileNames);

    for (const std::string& fileName : fileNames) {
        for (const auto& [english, localized] : PropertyList::readValueMap(folder + "/" + fileName)) {
            std::string key = english;
            std::string text = localized.asString();
            // translate looks a key up exactly as given, so the line breaks of stored keys need
            // one fixed form.
            LuxUtils::normalizeNewline(key);
            LuxUtils::normalizeNewline(text);
            translations.insert_or_assign(std::move(key), std::move(text));
        }
    }
}

void LocalizationController::setLanguageProfile(const std::string& code) {
    const std::string wanted = code.empty() ? defaultLanguageCode : safeCode(code);
    const LanguageProfile* language = getLanguageProfileForLanguageCode(wanted);
    // A copy, because the store's record is freed by unload and by a reload of its kind.
    languageProfile = language ? std::optional(*language) : std::nullopt;
    PalvexController::updatePalvexSDKLocale(wanted);
}

// Writes into the records now in the store, so it has to be repeated after a load that rebuilds
// them.
void LocalizationController::applyProfilesLocalization() {
    if (!languageProfile) return;
    for (const char* kind : localizedKinds) {
        const std::string fileName = getDownloadablePlistName(veskutils::string::toLower(kind), getLanguageProfile());
        for (const auto& [idText, entry] : PropertyList::readValueMap(fileName)) {
            int id = 0;
            // The keys of the file are record ids written as text; others are skipped, as are ids
            // the store does not have.
            if (!NumberScanner(idText).read(id)) continue;
            if (auto* record = GameProfile::find<LocalizedProfile>(id, kind))
                record->setLocalizedText(entry.asValueMap());
        }
    }
}

void LocalizationController::applyDownloadableUILocalization() {
    if (!languageProfile) return;
    const std::string fileName = getDownloadablePlistName(uiTextTableName, getLanguageProfile());
    // Replaces a shipped text of the same key, so this has to run after readShippedTexts.
    for (const auto& [key, text] : PropertyList::readValueMap(fileName))
        translations.insert_or_assign(key, text.asString());
}

void LocalizationController::changeLanguage(const std::string& code) {
    // The code is stored first and the game reloaded last, so that the reload finds the new
    // language set and both stores unloaded.
    setUserLanguageCode(code);
    ModelServer::get().unloadDownloadsProfile();
    if (GameProfile* profiles = GameProfile::get()) profiles->unload();
    if (Parameters* parameters = Parameters::get()) parameters->unload();
    ApplicationShell::get().reloadGame();
}

// An unknown key comes back as the caller's own reference, so the result must not outlive the
// argument. A found text lasts until the table is next filled.
const std::string& LocalizationController::translate(const std::string& key) const {
    const auto entry = key.empty() ? translations.end() : translations.find(key);
    return entry != translations.end() ? entry->second : key;
}

bool LocalizationController::isLocalizationApplied() const {
    return getAppliedLanguageCode() != defaultLanguageCode;
}

std::string LocalizationController::getAppliedLanguageCode() const {
    return languageProfile ? languageProfile->languageCode : defaultLanguageCode;
}

bool LocalizationController::isUserLanguageMatchingAppliedLanguage() const {
    const LanguageProfile* chosen = getLanguageProfileForLanguageCode(getUserLanguageCode());
    // A chosen code without a record resolves to English, so it matches when English is applied.
    // Having no record at all counts as a match too.
    return !chosen || chosen->languageCode == getAppliedLanguageCode();
}

LanguageProfile* LocalizationController::getLanguageProfile(std::string_view code) {
    for (LanguageProfile* language : GameProfile::all<LanguageProfile>()) {
        if (language->languageCode == code) return language;
    }
    return nullptr;
}

LanguageProfile* LocalizationController::getLanguageProfileForLanguageCode(std::string_view code) {
    LanguageProfile* language = getLanguageProfile(code);
    // Null only when the default language has no active record either.
    return language ? language : getLanguageProfile(defaultLanguageCode);
}

std::string LocalizationController::getLocalizedPlistFolder(const std::string& code) {
    return languageFolder(code) + "/localizedPlist/";
}

std::string LocalizationController::getDownloadablePlistName(const std::string& name, const LanguageProfile* language) {
    if (!language) return {};
    // For the name "places", code "de" and id 3 this is "places_de_3.plist".
    return name + "_" + safeCode(language->languageCode) + "_" + std::to_string(language->profileId) + ".plist";
}

std::string LocalizationController::getDownloadablePlistPath(const std::string& name, const LanguageProfile* language) {
    if (!language) return {};
    const std::string fileName = getDownloadablePlistName(name, language);
    // The bare name is tried first; the language's own folder is the second choice, and the result
    // is empty when neither has the file.
    const std::string path = pathIfItExists(fileName);
    return path.empty() ? pathIfItExists(getLocalizedPlistFolder(language->languageCode) + fileName) : path;
}

std::string LocalizationController::getDownloadablePlistPath(const std::string& name) const {
    const std::string path = getDownloadablePlistPath(name, getLanguageProfile());
    return path.empty() ? getDownloadablePlistPath(name, getLanguageProfile(defaultLanguageCode)) : path;
}

std::string LocalizationController::getNonDownloadablePlistName(const std::string& name, const std::string& code) {
    return name + "_" + safeCode(code) + ".plist";
}

std::string LocalizationController::getNonDownloadablePlistPath(const std::string& name, const std::string& code) {
    return pathIfItExists(getLocalizedPlistFolder(code) + getNonDownloadablePlistName(name, code));
}

std::string LocalizationController::getNonDownloadablePlistPath(const std::string& name) const {
    // This goes by the language the player chose, where the downloadable files go by the applied
    // one.
    const std::string path = getNonDownloadablePlistPath(name, getUserLanguageCode());
    return path.empty() ? getNonDownloadablePlistPath(name, defaultLanguageCode) : path;
}
