/*
 * Finds a design data file by trying the name as given and then the copy under the default
 * resource root, and keeps the first whose parsed root has the wanted type.
 */
#include "model/data/DesignDataFile.h"

#include "core/files/Files.h"
#include "core/json/JsonUtils.h"
#include "model/state/GameState.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/scene/EngineDirector.h"

DesignDataFile DesignDataFile::read(const std::string& name, EngineValue::Type root) {
    const std::string shipped = EngineFileUtils::get().getDefaultResourceRootPath() + name;
    for (const std::string& copy : {name, shipped}) {
        std::string text = veskutils::file::readAll(copy);
        EngineValue value = veskutils::json::toEngineValue(text);
        // Both fields come from the same copy, so a hash of the text belongs to the value.
        if (value.getType() == root) return {std::move(text), std::move(value)};
    }
    return {};
}

bool DesignDataFile::isReadingSuspended() {
    return EngineDirector::get().isPaused();
}

void requestDownloadCheck() {
    // The first load of a launch comes before there is a game state.
    if (GameState* state = GameState::get()) state->needsDownloadCheck = true;
}
