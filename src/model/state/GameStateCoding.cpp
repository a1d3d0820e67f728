/*
 * Writes the game state into a save and reads it back. One list, `members`, serves both
 * directions, so names and order cannot drift apart between `encode` and `initWithDecoder`.
 * Reading then goes on to mend what the save left empty, take over the server's identity for the
 * player and, if another version wrote the save, run the seasons' fixes. Those later steps work on
 * decoded values, so the list must come first.
 */
#include <algorithm>

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "core/device/IosFunctions.h"
#include "core/identity/OrbDataManager.h"
#include "core/threads/ThreadController.h"
#include "model/host/ModelAnalytics.h"
#include "model/looks/PlayerLook.h"
#include "model/prompts/TutorialController.h"
#include "model/rewards/PendingRewardController.h"
#include "model/season/SeasonState.h"
#include "model/state/GameSettingsState.h"
#include "model/state/GameState.h"
#include "platform/render/EngineTextureCache.h"

namespace {

// A saved object that could not be rebuilt is null and gets a new one; an object that is present
// is kept.
template <class T>
void replaceIfLost(AutoManagedPtr<T>& slot) {
    if (!slot) slot = makeManaged<T>();
}

}  // namespace

void GameState::members(auto& coder, auto& self, auto& writingVersion) {
    coder.member("seasons", self.seasons);
    coder.member("passedConversations", self.passedConversations);
    coder.member("gameSettingsState", self.gameSettingsState);
    coder.member("firstInstallVersion", self.firstInstallVersion);
    coder.member("firstInstallTime", self.firstInstallTime);
    // The digest cuts this member out up to the next comma, so it must never be the last.
    coder.member("sessionNumAll", self.sessionNumAll);
    coder.member("isMainMenuActivated", self.isMainMenuActivated);
    coder.member("hasSeenMainMenu", self.hasSeenMainMenu);
    coder.member("isReading", self.isReading);
    coder.member("lastStoryId", self.lastStoryId);
    coder.member("lastChapterId", self.lastChapterId);
    coder.member("chaptersRead", self.chaptersRead);
    coder.member("abTestId", self.abTestId);
    coder.member("abTestName", self.abTestName);
    coder.member("abTestGroup", self.abTestGroup);
    coder.member("veskId", self.veskId);
    // When writing, this is the running version; when reading, it goes into `lastInstallVersion`.
    // A save from 1.4 that 1.5 loads and writes again is marked 1.5, while the field still says
    // 1.4.
    coder.member("lastInstallVersion", writingVersion);
    coder.member("introCutsceneShown", self.introCutsceneShown);
    coder.member("maturePopupSeen", self.maturePopupSeen);
    coder.member("notificationStoryChapterIndexes", self.notificationStoryChapterIndexes);
    coder.member("pendingRewardController", self.pendingRewardController);
    coder.member("bonusConversationsBought", self.bonusConversationsBought);
    coder.member("bonusConversationsSeen", self.bonusConversationsSeen);
    coder.member("languageCode", self.languageCode);
    coder.member("tutorialController", self.tutorialController);
    coder.member("bonusLooks", self.bonusLooks);
    coder.member("mainMenuSeen", self.mainMenuSeen);
    coder.member("vitiligoHintSeen", self.vitiligoHintSeen);
    coder.member("appsFlyerUniqueEvents", self.appsFlyerUniqueEvents);
    coder.member("consecutiveLoginDays", self.consecutiveLoginDays);
    coder.member("consecutiveLoginTimestamp", self.consecutiveLoginTimestamp);
}

const char* GameState::encodeType() const {
    return "GameState";
}

void GameState::encode(Encoder& encoder) const {
    // A named variable is needed, as `auto&` does not bind to a temporary.
    const std::string runningVersion = IosFunctions::getBundleVersion();
    members(encoder, *this, runningVersion);
}

void GameState::initWithDecoder(Decoder& decoder) {
    members(decoder, *this, lastInstallVersion);

    replaceIfLost(gameSettingsState);
    replaceIfLost(pendingRewardController);
    replaceIfLost(tutorialController);
    // An empty version stands for a missing stamp, and the time is renewed with it, so days played
    // then count from now.
    if (firstInstallVersion.empty()) stampFirstInstall();
    sessionNumAll = std::max(sessionNumAll, 0);
    adoptServerIdentity();
    checkVersionUpdate();
}

void GameState::adoptServerIdentity() {
    checkABTestParameter(abTestId, ABTestParameter::Id);
    checkABTestParameter(abTestName, ABTestParameter::Name);
    checkABTestParameter(abTestGroup, ABTestParameter::Group);
    // With no username at hand, the saved name stays and is what analytics gets.
    if (!OrbDataManager::getUsername().empty()) veskId = OrbDataManager::getUsername();
    ModelAnalytics::get().setVeskId(veskId);
}

void GameState::checkVersionUpdate() {
    // Any difference counts, also an older version running on a newer save.
    if (lastInstallVersion == IosFunctions::getBundleVersion()) return;

    for (SeasonState* season : getSeasonStates()) season->versionMigrationFixes();
    // A save is decoded on a worker, and textures belong to the GL thread.
    runOnGLThread([] { EngineTextureCache::get().removeAllTextures(); });
}
