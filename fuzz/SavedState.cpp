/*
 * Sets up what reading a save depends on, then takes one save's JSON through decoding and
 * encoding. The settings and design data from prepare() stay in place for the whole process, so it
 * has to run before the first load(). Each load() makes its own state and controller and drops
 * them at the end.
 */
#include "SavedState.h"

#include "FuzzSupport.h"
#include "core/app/AppSettings.h"
#include "core/codec/Encoder.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/save/ChapterSaveState.h"
#include "model/save/SaveGameController.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/EngineFileUtils.h"

namespace {

const std::string kSaveKey = "KeyOfTheFuzzers";

std::string encoded(const SaveGameController& saves) {
    Encoder encoder;
    encoder.encodeData(saves);
    return encoder.createString().value_or(std::string());
}

}  // namespace

void SavedState::prepare() {
    AppSettings settings = AppSettings::get();
    settings.defaultSaveKey = kSaveKey;
    settings.saveDigestKey = "salt";
    AppSettings::set(settings);

    const std::string content = contentFolder() + "/game/";
    for (const char* folder : {"", "common", "chapters"}) EngineFileUtils::get().addSearchPath(content + folder);
    // Static because load() runs long after this function has returned.
    static GameProfile profiles;
    static Parameters parameters;
    profiles.loadLocal();
    parameters.loadLocal();
}

void SavedState::load(const std::string& json) {
    // Declared first, so it drains last, after the state and the controller have let go of their
    // objects.
    const AutoreleasePool pool;
    const AutoManagedPtr<GameState> state = makeManaged<GameState>();
    const AutoManagedPtr<SaveGameController> saves = makeManaged<SaveGameController>();
    // Only a save that was accepted is walked and encoded again, but the chapter snapshot below is
    // tried on the same JSON either way.
    if (saves->loadLocal(json)) {
        for (SeasonState* season : state->getSeasonStates()) (void)season->getConversationId();
        (void)encoded(*saves);
    }
    (void)SaveGameController::loadChapterSaveState(json);
}

// The same constant that prepare() puts in the settings, so text enciphered with it matches the
// key set there.
const std::string& SavedState::saveKey() {
    return kSaveKey;
}
