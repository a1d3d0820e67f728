/*
 * Sends the requests that loading depends on and turns their outcome into a notification or a lost
 * connection. `ask` records the type of answer that each request id waits for. An answer is seen
 * twice: `requestAnswered` judges it by its request id, and `responseReceived` acts on it by its
 * type. Refusals, unsuitable answers, timeouts and closes meet in `giveUp`.
 */
#include "backend/requests/OrbLoading.h"

#include "backend/abtests/ABTestController.h"
#include "backend/client/OrbConnectionManager.h"
#include "backend/client/OrbManager.h"
#include "backend/client/OrbNotifications.h"
#include "backend/client/OrbResponse.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"

OrbLoading* OrbLoading::get() {
    return OrbManager::get() ? OrbManager::get()->getLoading() : nullptr;
}

void OrbLoading::getProfiles(EngineDictionary* hashes) {
    EngineDictionary* data = EngineDictionary::create();
    data->setObject(hashes, "hashes");
    ask(OrbRequestType::Profiles, data, OrbResponseType::Profiles);
}

void OrbLoading::getSavegame(bool clearSaveGame, const std::string& hash, double timestamp) {
    EngineDictionary* data = EngineDictionary::create();
    // The timestamp goes only with a hash, since it would otherwise describe a save that does not
    // exist.
    if (!hash.empty()) {
        data->setObject(hash, "hash");
        data->setObject(JsonNumber::create(timestamp), "timestamp");
    }
    data->setObject(EngineBool::create(clearSaveGame), "clearSaveGame");
    ask(OrbRequestType::SavegameDownload, data, OrbResponseType::Savegame);
}

void OrbLoading::ask(OrbRequestType type, EngineDictionary* data, OrbResponseType answerType) {
    const std::string requestId = sendRequest(type, data);
    if (requestId.empty()) return giveUp();
    awaited[requestId] = answerType;
}

void OrbLoading::responseReceived(OrbResponse* response) {
    // A failed answer to an awaited request is dealt with in `requestAnswered`.
    if (!response->succeeded()) return;

    switch (response->getResponseType()) {
        case OrbResponseType::Savegame: return announce(*response, kNotificationSaveGameReceived);
        case OrbResponseType::Profiles: return announce(*response, kNotificationServerDataInfoReceived);
        case OrbResponseType::ABTests:
            if (auto* tests = ABTestController::get()) tests->responseReceived(response->getData());
            return;
        default: return;
    }
}

void OrbLoading::announce(const OrbResponse& response, const char* notification) {
    // Clears by type and not by id, so one savegame settles every request that waits for one. This
    // comes before the post, because an observer may ask again at once, and that new record must
    // stay.
    std::erase_if(awaited, [&](const auto& request) { return request.second == response.getResponseType(); });
    EngineNotificationCenter::get().postNotification(notification, response.getData());
}

void OrbLoading::requestAnswered(const OrbResponse& response, bool inSession) {
    const auto request = awaited.find(response.getRequestId());
    if (request == awaited.end()) return;
    // A good answer leaves its record in place until `announce` removes it, so a close before
    // delivery still counts as a loss.
    if (!inSession || response.getResponseType() != request->second || !response.succeeded()) giveUp();
}

void OrbLoading::requestTimedOut(const std::string& requestId) {
    if (awaited.contains(requestId)) giveUp();
}

void OrbLoading::requestsAbandoned(Abandoned reason) {
    if (reason == Abandoned::ByClose && !awaited.empty()) giveUp();
    awaited.clear();
}

void OrbLoading::giveUp() {
    // With both requests awaited, a timeout of one clears both records, so a timeout of the other
    // does not drop the connection again.
    awaited.clear();
    if (getManager()) getManager()->getConnection().loseConnectionLater();
}
