/*
 * Holds one map of tuning values and replaces it as a whole. Both ways of loading end in adopt,
 * which stores the map, hashes it, marks it loaded and posts the notification from a GL job.
 */
#include "model/data/Parameters.h"

#include "core/crypto/Digests.h"
#include "core/json/JsonConverter.h"
#include "core/threads/ThreadController.h"
#include "model/data/DesignDataFile.h"
#include "model/data/ValueLists.h"
#include "model/localization/Translate.h"
#include "platform/base/EngineNotificationCenter.h"

Parameters::~Parameters() {
    waitForThread(ThreadController::kLoadingWorker);
}

const EngineValueMap& Parameters::getParameters() {
    return get() ? get()->parameters : kEmptyValueMap;
}

void Parameters::loadLocal() {
    DesignDataFile file = DesignDataFile::read(filename, EngineValue::Type::Map);
    // Calls adopt and not load, which would ignore the empty map of an unreadable file and leave
    // loading unfinished.
    if (!DesignDataFile::isReadingSuspended()) adopt(std::move(file.value.editValueMap()));
}

void Parameters::load() {
    runOnThread(ThreadController::kLoadingWorker, [this] { loadLocal(); });
}

void Parameters::load(EngineValueMap values) {
    if (!values.empty()) adopt(std::move(values));
}

void Parameters::adopt(EngineValueMap values) {
    parameters = std::move(values);
    parametersHash = veskutils::encryption::md5(JsonConverter::strFromValueMap(parameters, true));
    loaded = true;
    runOnGLThread([] { EngineNotificationCenter::get().postNotification(kLoadedNotification); });
}

void Parameters::unload() {
    // Only the flag is cleared, so sections that a caller holds by reference stay valid until
    // adopt replaces the map.
    loaded = false;
    requestDownloadCheck();
}

EngineColor3B Parameters::getColor(std::string_view name) const {
    // The path is colors, then the name, then normal, and a gap on the way ends in white.
    return color3BForKey(valueMapForKey(valueMapForKey(parameters, "colors"), name), "normal", EngineColor3B::WHITE);
}

std::vector<std::string> Parameters::getTips(bool translated) const {
    std::vector<std::string> tips = stringsForKey(parameters, "storyLoadingTips");
    if (translated) {
        for (std::string& tip : tips) tip = translate(std::move(tip));
    }
    return tips;
}
