/*
 * Adds the common attributes to an event's own parameters and passes the result to
 * DeltaDNAController, if there is one. An event operation gathers an EventFields, may run it
 * through `withSeasonData`, and ends in `send`, which calls `updateAttributes` and then
 * `logEvent`. EventFields is a handle, so these helpers write into the caller's dictionary even
 * where they take it by value.
 */
#include "backend/analytics/AnalyticsController.h"

#include "backend/analytics/AnalyticsHost.h"
#include "backend/analytics/DeltaDNAController.h"
#include "backend/analytics/EventFields.h"
#include "core/device/IosFunctions.h"
#include "core/device/UserLocale.h"
#include "core/events/GameEvents.h"
#include "core/publisher/PalvexController.h"
#include "core/time/Dates.h"
#include "core/time/OrbTime.h"
#include "model/data/GameProfile.h"
#include "model/localization/LocalizationController.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/base/Numbers.h"

namespace {

// Reported in place of an id or number that cannot be determined, so that its key is still present
// in the event.
constexpr int kUnknown = -1;

int seasonNumberOf(int seasonId) {
    const auto* season = GameProfile::find<SeasonProfile>(seasonId);
    return season ? season->seasonIndex : kUnknown;
}

}  // namespace

void AnalyticsController::logEvent(const std::string& name, const EngineDictionary* parameters) {
    if (DeltaDNAController* sink = DeltaDNAController::get()) sink->sendEvent(name, parameters);
}

void AnalyticsController::send(const std::string& name, EventFields fields) {
    // The attributes also land in the dictionary that the caller still holds, so an operation that
    // passes the same fields to the publisher has to do so before `send`.
    updateAttributes(fields);
    logEvent(name, fields.get());
}

void AnalyticsController::updateAttributes(EventFields& fields) {
    const GameState* state = GameState::get();
    // Without a saved game the event goes out with its own parameters alone; even attributes that
    // do not come from the state are left out.
    if (!state) return;

    const LocalizationController* localization = LocalizationController::get();
    // One reading of the server clock serves both EventTime and StringDate, so the two describe
    // the same moment.
    const int now = truncateToInt(OrbTime::currentTimeServer());
    fields.text("FirstInstallTime", timeStringFromTimestampUTC(truncateToInt(state->firstInstallTime)))
        .text("LocalizationLanguage", localization ? localization->getAppliedLanguageCode() : "")
        .number("SessionNumAll", state->sessionNumAll)
        .text("AppVer", IosFunctions::getBundleVersion())
        .text("InstallAppVer", state->firstInstallVersion)
        .text("Store", IosFunctions::getStoreVersion())
        .text("PlayerId", PalvexController::loggedInUser)
        .text("PalvexPlayerId", PalvexController::palvexPlayerId)
        .text("EventTime", dateTimeStringFromTimestamp(now, true))
        .text("StringDate", dateTimeStringFromTimestamp(now, false))
        .text("Country", getUserCountryCodeISO3())
        .number("TotalChaptersRead", state->chaptersRead);
}

bool AnalyticsController::setReadingSeasonData(EventFields& fields) {
    const auto chapter = AnalyticsHost::get().getChapterBeingRead();
    if (!chapter) {
        for (const char* key :
             {"SeasonIdentifier", "SeasonNum", "EpisodeIdentifier", "EpisodeNum", "ChapterIdentifier", "ChapterNum"}) {
            fields.number(key, kUnknown);
        }
        return false;
    }

    // Profile and state are looked up separately, and either may be missing. Without a state the
    // episode index falls back to 0, so EpisodeNum is 1; without a profile EpisodeIdentifier is
    // -1.
    const auto* profile = GameProfile::find<SeasonProfile>(chapter->seasonId);
    const SeasonState* state = GameState::findSeason(chapter->seasonId);
    const int episodeIndex = state ? state->episodeIndex : 0;
    fields.number("SeasonIdentifier", chapter->seasonId)
        .number("SeasonNum", seasonNumberOf(chapter->seasonId))
        .number("EpisodeIdentifier", profile ? profile->getEpisodeId(episodeIndex) : kUnknown)
        .number("EpisodeNum", episodeIndex + 1)
        .number("ChapterIdentifier", chapter->conversationId)
        .number("ChapterNum", getRelativeEpisodeChapterFormat(state ? state->conversationIndex : 0).second);
    return true;
}

EventFields AnalyticsController::withSeasonData(EventFields fields) {
    setReadingSeasonData(fields);
    return fields;
}

EventFields AnalyticsController::withSeasonData(EventFields fields, int seasonId) {
    // While a chapter is being read, `seasonId` is ignored and the event names that chapter's
    // season. Otherwise these two values replace the -1 just written, and the episode and chapter
    // keys stay at -1.
    if (!setReadingSeasonData(fields))
        fields.number("SeasonIdentifier", seasonId).number("SeasonNum", seasonNumberOf(seasonId));
    return fields;
}
