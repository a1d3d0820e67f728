/*
 * Brings the stored game data up to date and loads it. Hashes of the local data go to the server,
 * the files it names in return are downloaded, and then parameters, profiles and the downloads
 * list are loaded in that order. Each step goes straight on if its data is already loaded, and
 * otherwise observes a notification that calls the next one. Whatever a new file replaces is
 * unloaded before the download, which is how the later steps know what to read again.
 */
#include "app/loading/GameDataLoadingState.h"

#include "app/GameApplication.h"
#include "backend/client/OrbNotifications.h"
#include "backend/downloads/DownloadItemsHelper.h"
#include "backend/downloads/DownloaderController.h"
#include "backend/downloads/DownloadsProfile.h"
#include "backend/requests/OrbLoading.h"
#include "core/app/AppPaths.h"
#include "core/device/IosFunctions.h"
#include "core/device/UserLocale.h"
#include "core/threads/ThreadController.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/localization/LocalizationController.h"
#include "platform/base/EngineDictionary.h"
#include "platform/files/EngineFileUtils.h"

namespace {

enum Percentage { kReading = 10, kAsking = 13, kFetching = 15, kParameters = 20, kProfiles = 25, kDownloads = 30 };

/// How long a running game stays on the screen while the server has not answered.
constexpr float kLongDelaySeconds = 0.9f;
constexpr const char* kLongDelayTag = "46";

/// The server's names for the two files that are no kind of record.
constexpr const char* kParametersName = "parameters";
constexpr const char* kDownloadsName = "downloads";

struct DownloadFileData {
    std::string name;
    std::string hash;
    std::string url;
};

// An answer that is no dictionary, or that has no "profiles", gives an empty list, which the
// caller treats as nothing to download. An entry without a url is skipped.
std::vector<DownloadFileData> outdatedFilesIn(EngineRef* answer) {
    const auto* data = dynamic_cast<EngineDictionary*>(answer);
    const EngineDictionary* profiles = data ? data->dictForKey("profiles") : nullptr;
    if (!profiles) return {};

    std::vector<DownloadFileData> files;
    for (const EngineDictionary::Entry& profile : *profiles) {
        const EngineDictionary* source = profiles->dictForKey(profile.key);
        std::string url = source ? source->stringForKey("url") : std::string();
        if (!url.empty()) files.push_back({profile.key + ".json", source->stringForKey("hash"), std::move(url)});
    }
    return files;
}

// Parameters stand alone. The downloads file unloads the downloads list, and any other file
// unloads the game profile as well as that list.
void unloadWhatIsReadFrom(const std::string& fileName) {
    if (fileName == Parameters::filename) return Parameters::get()->unload();
    if (fileName != DownloadsProfile::fileName) GameProfile::get()->unload();
    DownloadsProfile::get()->unload();
}

/// A language that the game lacks is shown in English, and so never matches the applied one.
bool isAnotherLanguageDue() {
    const LocalizationController& localization = *LocalizationController::get();
    if (localization.isUserLanguageMatchingAppliedLanguage()) return false;

    const LanguageProfile* due = LocalizationController::getLanguageProfileForLanguageCode(getUserLanguageCode());
    // Compares the profile that would be chosen with the applied one, so a fallback that is
    // already in use does not force a reload. Having no profile at all counts as due.
    return !due || due->languageCode != localization.getAppliedLanguageCode();
}

}  // namespace

void GameDataLoadingState::run() {
    setPercentageAndMessage(kReading, "Reading local game data hashes");
    waitingForDownloadsList = false;
    if (isAnotherLanguageDue()) {
        // Screens hold records, so they always leave before those do.
        application().popGameScene();
        GameProfile::get()->unload();
        Parameters::get()->unload();
        DownloadsProfile::get()->unload();
    }
    readLocalGameData();
}

void GameDataLoadingState::readLocalGameData() {
    if (!GameProfile::get()->isLoaded()) GameProfile::get()->loadLocal();
    if (!Parameters::get()->isLoaded()) Parameters::get()->loadLocal();
    // Comes after the game profile is loaded, since the languages are part of that data.
    LocalizationController::get()->setLanguageProfile(getUserLanguageCode());
    if (DownloadsProfile::get()->isLoaded()) return finishedReadLocalGameData();

    observe(DownloadsProfile::kLoadedNotification, &GameDataLoadingState::finishedReadLocalGameData);
    // Set before the load is started, so it already holds when the notification comes.
    waitingForDownloadsList = true;
    DownloadsProfile::get()->loadLocalInBackground();
}

void GameDataLoadingState::finishedReadLocalGameData() {
    // loadDownloads observes the same notification later with another handler. If this one stayed,
    // that load would send the request to the server a second time.
    stopObserving(DownloadsProfile::kLoadedNotification);
    waitingForDownloadsList = false;
    getServerDataInfo();
}

void GameDataLoadingState::getServerDataInfo() {
    if (leavingGame) return;
    setPercentageAndMessage(kAsking, "Fetching game data info from server");
    observe(kNotificationServerDataInfoReceived, &GameDataLoadingState::onServerDataInfoReceived);

    // Works on a clone because the two names added below are no records and must not end up among
    // the profile's own hashes.
    EngineDictionary* digests = GameProfile::get()->getFileHashes()->clone();
    digests->setObject(Parameters::get()->getParametersHash(), kParametersName);
    digests->setObject(DownloadsProfile::get()->getHash(), kDownloadsName);
    OrbLoading::get()->getProfiles(digests);
    // If the server answers within 0.9 seconds this job is cancelled and the game scene can stay;
    // otherwise the scene is taken away while the loading goes on.
    runWithDelay(whileCurrent([this] { softReloadLongDelayCheck(); }), kLongDelaySeconds, kLongDelayTag);
}

void GameDataLoadingState::softReloadLongDelayCheck() {
    application().popGameScene();
}

void GameDataLoadingState::onServerDataInfoReceived(EngineRef* answer) {
    cancelJobsWithTag(kLongDelayTag);
    stopObserving(kNotificationServerDataInfoReceived);
    setPercentageAndMessage(kFetching, "Downloading updated game data");

    const std::vector<DownloadFileData> files = outdatedFilesIn(answer);
    // Leaves before the scene is popped, so a quick answer without new files does not interrupt
    // what is on the screen.
    if (files.empty()) return onServerDataDownloadCompleted();

    application().popGameScene();
    const std::string folder = AppPaths::get().profilesPath;
    IosFunctions::createDirectory(folder);
    // Both observers are in place before the first file is requested, so an early report is not
    // lost.
    observe(kNotificationFileDownloaded, &GameDataLoadingState::onServerDataItemDownloaded);
    observe(kNotificationFileDownloadDismissed, &GameDataLoadingState::onServerDataItemDismissed);
    for (const auto& [name, hash, url] : files) {
        unloadWhatIsReadFrom(name);
        // The cache is addressed by the bare file name: "a/b.json" becomes "b.json". Without a
        // slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is used.
        EngineFileUtils::get().removeCachedEntry(name.substr(name.rfind('/') + 1));
        // The name has to be in the set before its download is requested, because the step counts
        // as complete once a report leaves the set empty.
        serverDataFiles.insert(name);
        // The downloader gives up a name that would lead out of the folder.
        DownloaderController::get()->addFileToVeskDownload(url, folder, name);
    }
}

void GameDataLoadingState::onServerDataItemDownloaded(EngineRef* file) {
    serverDataFiles.erase(downloadedFileName(file));
    if (serverDataFiles.empty()) onServerDataDownloadCompleted();
}

// One file given up ends the step, without waiting for the rest. A known storage reason gets its
// own failure, and anything else counts as a failed verification.
void GameDataLoadingState::onServerDataItemDismissed(EngineRef* file) {
    const auto* dismissed = dynamic_cast<DismissedFile*>(file);
    if (dismissed && dismissed->notStored) return failStoring(*dismissed->notStored);
    failVerification();
}

void GameDataLoadingState::onServerDataDownloadCompleted() {
    stopObserving(kNotificationFileDownloaded);
    stopObserving(kNotificationFileDownloadDismissed);
    // This can be reached from within a notification handler, so the next step is posted to the GL
    // thread and not called directly. Both observers are gone by then, and further file reports
    // cannot complete the step twice.
    runOnGLThread(whileCurrent([this] { loadParameters(); }));
}

void GameDataLoadingState::loadParameters() {
    if (leavingGame) return;
    setPercentageAndMessage(kParameters, "Loading parameters");
    if (Parameters::get()->isLoaded()) return onParametersLoaded();

    // Observed before loadLocal is called, in case the notification is sent during that call.
    observe(Parameters::kLoadedNotification, &GameDataLoadingState::onParametersLoaded);
    Parameters::get()->loadLocal();
}

void GameDataLoadingState::onParametersLoaded() {
    stopObserving(Parameters::kLoadedNotification);
    loadProfiles();
}

void GameDataLoadingState::loadProfiles() {
    if (leavingGame) return;
    setPercentageAndMessage(kProfiles, "Loading profiles");
    // Still loaded unless one of the downloaded files belonged to it.
    if (GameProfile::get()->isLoaded()) return onProfilesLoaded();

    observe(GameProfile::kLoadedNotification, &GameDataLoadingState::onProfilesLoaded);
    GameProfile::get()->loadLocal();
}

void GameDataLoadingState::onProfilesLoaded() {
    stopObserving(GameProfile::kLoadedNotification);
    // The languages themselves may be among what has changed.
    LocalizationController::get()->setLanguageProfile(getUserLanguageCode());
    loadDownloads();
}

void GameDataLoadingState::loadDownloads() {
    if (leavingGame) return;
    setPercentageAndMessage(kDownloads, "Loading downloads");
    if (DownloadsProfile::get()->isLoaded()) return onDownloadsLoaded();

    // Removes a handler left from readLocalGameData before adding the new one, so that a single
    // load leads to onDownloadsLoaded alone.
    stopObserving(DownloadsProfile::kLoadedNotification);
    observe(DownloadsProfile::kLoadedNotification, &GameDataLoadingState::onDownloadsLoaded);
    waitingForDownloadsList = true;
    DownloadsProfile::get()->loadLocalInBackground();
}

void GameDataLoadingState::onDownloadsLoaded() {
    stopObserving(DownloadsProfile::kLoadedNotification);
    waitingForDownloadsList = false;
    // All three are tested again because later states rely on them; the download state, for one,
    // reads Parameters.
    if (Parameters::get()->isLoaded() && GameProfile::get()->isLoaded() && DownloadsProfile::get()->isLoaded())
        finish();
}
