/*
 * Tidies event names, turns parameters into JSON and passes both to the Java side. Whether a run
 * is open is asked of Java each time, since no state is kept here.
 */
#include "backend/analytics/DeltaDNAController.h"

#include "backend/analytics/AnalyticsController.h"
#include "core/device/JavaClasses.h"
#include "core/identity/OrbDataManager.h"
#include "core/json/RefJsonConverter.h"
#include "core/text/StringUtils.h"
#include "platform/java/EngineJniBridge.h"

void DeltaDNAController::restartDeltaDNA() {
    if (hasStarted()) {
        // Has to come before `stop`, while the run can still take events. The event returns to
        // this class through AnalyticsController::logEvent, which looks up the current controller.
        AnalyticsController::gameEnded();
        stop();
    }
    start(OrbDataManager::getUdid());
}

void DeltaDNAController::start(const std::string& userId) {
    EngineJniBridge::call(JavaDeltaDna::start, userId);
}

void DeltaDNAController::stop() {
    EngineJniBridge::call(JavaDeltaDna::stop);
}

bool DeltaDNAController::hasStarted() const {
    // A call that brings back no value counts as not started.
    return EngineJniBridge::call(JavaDeltaDna::hasStarted).value_or(false);
}

std::string DeltaDNAController::getDeltaDNAUserId() const {
    return EngineJniBridge::call(JavaDeltaDna::getDeltaDNAUserId).value_or("");
}

void DeltaDNAController::sendEvent(std::string name, const EngineDictionary* parameters) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // "Game Start" goes out as "gameStart". An empty name stays empty, as position 0 is valid in
    // an empty string.
    name.replace(0, 1, veskutils::string::toLower(name.substr(0, 1)));
    std::erase_if(name, [kBlanks](char character) { return kBlanks.find(character) != std::string_view::npos; });
    EngineJniBridge::call(JavaDeltaDna::sendEvent, name, RefJsonConverter::strFrom(parameters, false));
}
