/*
 * Reports the start and end of a run, notifications, buttons, menus, pop-ups, tutorials and opened
 * media. Each operation collects its parameters in an EventFields and finishes with `send`; those
 * that also tell the publisher do it first, since `send` adds the common attributes to the same
 * shared dictionary. The position in the story comes either from the chapter being read or, for
 * `openedFromNotification` and `notifyMeButtonClicked`, from the season that the caller names.
 */
#include "backend/analytics/AnalyticsController.h"
#include "backend/analytics/EventFields.h"
#include "backend/analytics/PalvexAnalyticsController.h"
#include "backend/downloads/DownloadsProfile.h"
#include "core/identity/OrbDataManager.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"

namespace {

// A level without a name of its own is reported as "Unknown", so the Build parameter is never
// empty.
const char* buildName() {
    switch (OrbDataManager::debugLevel) {
        case 0: return "Production";
        case 1: return "Testflight";
        case OrbDataManager::kDevelopmentLevel: return "Debug";
        default: return "Unknown";
    }
}

}  // namespace

void AnalyticsController::gameStarted(bool devicePushEnabled, bool inGamePushEnabled, int loadingTimeMenu,
                                      int loadingTimeChapter, const std::string& deviceModel,
                                      const std::string& osVersion, bool musicEnabled, bool sfxEnabled) {
    EventFields fields;
    // The event can be sent before the profiles, parameters or downloads exist: each hash is then
    // an empty text, and its key is still there.
    fields.flag("DevicePushEnabled", devicePushEnabled)
        .flag("InGamePushEnabled", inGamePushEnabled)
        .text("Build", buildName())
        .text("ProfilesId", GameProfile::get() ? GameProfile::get()->getProfilesHash() : "")
        .text("ParametersId", Parameters::get() ? Parameters::get()->getParametersHash() : "")
        .text("DownloadsId", DownloadsProfile::get() ? DownloadsProfile::get()->getHash() : "");
    // The result is not needed, because the six keys are added in either case, with -1 while
    // nothing is being read. Parameters keep the order of their adding, so the place of this call
    // decides where those keys stand in the event.
    setReadingSeasonData(fields);
    fields.number("LoadingTimeMenu", loadingTimeMenu)
        .number("LoadingTimeChapter", loadingTimeChapter)
        .text("OsVer", osVersion)
        .text("DeviceModel", deviceModel)
        .flag("BackgroundMusicEnabled", musicEnabled)
        .flag("SFXEnabled", sfxEnabled);
    send("GameStart", fields);
}

void AnalyticsController::gameEnded() {
    // The empty braces create a new EventFields, so the event carries nothing but the common
    // attributes.
    send("GameEnd", {});
}

void AnalyticsController::firstServerConection() {
    send("FirstServerConnection", {});
}

void AnalyticsController::notificationClicked(const std::string& text, const std::string& kind,
                                              const std::string& category) {
    const EventFields fields =
        withSeasonData(EventFields().text("NotificationText", text).text("Kind", kind).text("Category", category));
    PalvexAnalyticsController::logAction("notification_clicked", fields.get());
    send("NotificationClicked", fields);
}

// Shares its event name with `notificationClicked`, but is not passed to the publisher and
// describes the season that the notification is about, not the one being read.
void AnalyticsController::openedFromNotification(const std::string& text, const std::string& pushId,
                                                 const std::string& kind, int seasonId) {
    EventFields fields = EventFields().text("NotificationText", text).text("PushId", pushId).text("Kind", kind);
    const auto* season = GameProfile::find<SeasonProfile>(seasonId);
    // A season without a profile adds no story or chapter keys at all, in contrast to the -1 of
    // `setReadingSeasonData`.
    if (season) fields.number("StoryId", seasonId);
    // `front` below needs at least one conversation, so a season that has none is reported without
    // its chapter.
    if (season && !season->conversations.empty()) {
        const SeasonState* state = GameState::findSeason(seasonId);
        // A season that has no state yet is reported at its first conversation.
        const int conversationId = state ? state->getConversationId() : season->conversations.front();
        fields.number("ChapterIdentifier", conversationId)
            .number("ChapterNum", season->getChapterIndex(conversationId) + 1);
    }
    send("NotificationClicked", fields);
}

void AnalyticsController::notifyMeButtonClicked(int seasonId, int chapterIndex) {
    // `chapterIndex` counts from 0 and the reported number from 1: index 4 is sent as chapter 5.
    // The lookup below takes the index as it is, and without a state for the season the chapter's
    // id is left out.
    EventFields fields = EventFields().number("StoryIdentifier", seasonId).number("ChapterNum", chapterIndex + 1);
    if (const SeasonState* state = GameState::findSeason(seasonId)) {
        fields.number("ChapterIdentifier", state->getConversationForIndex(chapterIndex));
    }
    send("NotifyMeButtonClicked", fields);
}

void AnalyticsController::buttonClicked(const std::string& objectName, const std::string& kind,
                                        const std::string& placement) {
    // The position in the season is added as well; a button pressed while nothing is being read
    // carries -1 in those six keys.
    send("ButtonClicked",
         withSeasonData(EventFields().text("ObjectName", objectName).text("Kind", kind).text("Placement", placement)));
}

void AnalyticsController::gameMenuOpened(std::string_view objectName, std::string_view category) {
    const EventFields fields = EventFields().text("ObjectName", objectName).text("Category", category);
    PalvexAnalyticsController::logAction("game_menu_opened", fields.get());
    send("GameMenuOpened", fields);
}

void AnalyticsController::popUpShown(std::string_view objectName, std::string_view description,
                                     std::string_view placement) {
    // A text that is empty leaves its key out, whereas `popupAnswered` sends all four of its keys,
    // also empty ones.
    send("PopUpShown", EventFields()
                           .textUnlessEmpty("ObjectName", objectName)
                           .textUnlessEmpty("Description", description)
                           .textUnlessEmpty("Placement", placement));
}

void AnalyticsController::popupAnswered(const std::string& objectName, const std::string& description,
                                        const std::string& answer, const std::string& placement) {
    send("PopUpAnswered", EventFields()
                              .text("ObjectName", objectName)
                              .text("Description", description)
                              .text("Answer", answer)
                              .text("Placement", placement));
}

void AnalyticsController::tutorialShown(const std::string& objectName, const std::string& description, int amount) {
    const EventFields fields =
        EventFields().text("ObjectName", objectName).text("Description", description).number("Amount", amount);
    // Each stage is reported to the publisher as a start with the same name "1". The stage itself
    // travels in Amount among the custom fields, so stage 3 arrives there as the text "3".
    PalvexAnalyticsController::logProgressStart("tutorial", "1", fields.get());
    send("TutorialShown", fields);
}

void AnalyticsController::mediaOpened(int mediaId) {
    // The Amount key holds the id of the media here, not a quantity.
    send("MediaOpened", EventFields().number("Amount", mediaId));
}
