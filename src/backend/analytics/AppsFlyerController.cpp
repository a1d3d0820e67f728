/*
 * Turns chapter indexes into event names and hands names and the user id to the Java side, with a
 * set in the saved game that lets each unique name through once.
 */
#include "backend/analytics/AppsFlyerController.h"

#include "core/device/JavaClasses.h"
#include "core/events/GameEvents.h"
#include "model/state/GameState.h"
#include "platform/java/EngineJniBridge.h"

namespace {

// If the index resolves to episode 2, chapter 3, the label is "episode_2_chapter_3", and its start
// is logged as "episode_2_chapter_3_starts".
std::string chapterLabel(int chapterIndex) {
    const auto [episode, chapter] = getRelativeEpisodeChapterFormat(chapterIndex);
    return "episode_" + std::to_string(episode) + "_chapter_" + std::to_string(chapter);
}

}  // namespace

void AppsFlyerController::logChapterStart(int chapterIndex) {
    logUniqueEvent(chapterLabel(chapterIndex) + "_starts");
}

void AppsFlyerController::logChapterCompleted(int chapterIndex) {
    logUniqueEvent(chapterLabel(chapterIndex) + "_completes");
}

void AppsFlyerController::logUniqueEvent(const std::string& name) {
    GameState* state = GameState::get();
    // `insert` reports true only for a name that was not yet in the set. The name is recorded
    // before it is sent, so a later call sends nothing, whatever became of the first.
    if (state && state->appsFlyerUniqueEvents.insert(name).second) logEventWithNoValues(name);
}

void AppsFlyerController::logEventWithNoValues(const std::string& name) {
    EngineJniBridge::call(JavaAppsFlyer::logEventWithNoValues, name);
}

void AppsFlyerController::setVeskId(const std::string& userName) {
    EngineJniBridge::call(JavaAppsFlyer::setVeskId, userName);
}
