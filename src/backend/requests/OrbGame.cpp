/*
 * Builds the requests for saves and download checks, and keeps track of the two kinds whose
 * outcome the save controller must hear: the latest savegame upload and the chapter save
 * downloads. Sending records the request id; an answer, a timeout or an abandonment matches that
 * record, removes it and settles what the controller is told. The outcome of an upload is told at
 * once, while the failure of a chapter is put in a list for a scheduled call. The other requests
 * leave no record, so their refusal or loss is not noticed here.
 */
#include "backend/requests/OrbGame.h"

#include "backend/client/OrbConnectionManager.h"
#include "backend/client/OrbManager.h"
#include "backend/client/OrbResponse.h"
#include "model/save/SaveGameController.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/Numbers.h"
#include "platform/scene/EngineScheduler.h"

namespace {

EngineRef* boxed(int number) {
    return EngineInteger::create(number);
}

EngineRef* boxed(const std::string& text) {
    return EngineString::create(text);
}

// Serves vectors and sets of numbers or texts alike, because overloading picks the matching
// `boxed` for each element. The ids 3 and 7 under "conversationIds" become a dictionary with that
// key and the list 3, 7; an empty collection still gives the key, with an empty list.
template <class Ids>
EngineDictionary* idsUnder(const char* key, const Ids& ids) {
    EngineArray* list = EngineArray::create();
    for (const auto& id : ids) list->addObject(boxed(id));
    EngineDictionary* data = EngineDictionary::create();
    data->setObject(list, key);
    return data;
}

EngineDictionary* uploadUnder(const char* key, const std::string& payload, const std::string& hash, double timestamp) {
    EngineDictionary* data = EngineDictionary::create();
    data->setObject(payload, key);
    data->setObject(hash, "hash");
    data->setObject(boxed(truncateToInt(timestamp)), "timestamp");
    return data;
}

}  // namespace

OrbGame* OrbGame::get() {
    return OrbManager::get() ? OrbManager::get()->getGame() : nullptr;
}

bool OrbGame::sendSavegame(const std::string& savegame, const std::string& hash, const std::string& type,
                           double timestamp) {
    EngineDictionary* data = uploadUnder("savegame", savegame, hash, timestamp);
    data->setObject(type, "type");
    const std::string requestId = sendRequest(OrbRequestType::SavegameUpload, data);
    if (requestId.empty()) return false;

    // An answer to an earlier upload now matches no record and is ignored. A refused upload has
    // returned above, so it leaves the earlier record in place.
    awaitedUpload = {requestId, hash};
    return true;
}

void OrbGame::sendConversationSavegame(const std::string& savegame, const std::string& hash, int conversationId,
                                       double timestamp) {
    EngineDictionary* data = uploadUnder("conversationSavegame", savegame, hash, timestamp);
    data->setObject(boxed(conversationId), "conversationId");
    sendRequest(OrbRequestType::ConversationSaveUpload, data);
}

void OrbGame::requestConversationsSavesTable() {
    sendRequest(OrbRequestType::ConversationSavesTable, EngineDictionary::create());
}

void OrbGame::requestConversationSave(int conversationId) {
    EngineDictionary* data = EngineDictionary::create();
    data->setObject(boxed(conversationId), "conversationId");
    const std::string requestId = sendRequest(OrbRequestType::ConversationSaveDownload, data);
    // Without an id, neither an answer nor a timeout can follow, so the failure has to be reported
    // from here.
    if (requestId.empty()) return reportFailureLater(conversationId);
    awaitedChapters[requestId] = conversationId;
}

void OrbGame::requestConversationsSavesDeletion(const std::vector<int>& ids) {
    sendRequest(OrbRequestType::ConversationSavesDeletion, idsUnder("conversationIds", ids));
}

void OrbGame::downloadVerificationFailed(const std::unordered_set<int>& ids) {
    sendRequest(OrbRequestType::MissingDownloads, idsUnder("missingIds", ids));
}

void OrbGame::downloadVerificationDismissedErrors(const std::set<std::string>& ids) {
    sendRequest(OrbRequestType::DismissedDownloads, idsUnder("dismissedIds", ids));
}

void OrbGame::downloadVerificationRequiredErrors(const std::unordered_set<int>& ids) {
    sendRequest(OrbRequestType::RequiredDownloads, idsUnder("requestedIds", ids));
}

void OrbGame::requestAnswered(const OrbResponse& response, bool inSession) {
    if (isAwaitedUpload(response.getRequestId())) return finishUpload(response.succeeded());

    // Finding the entry also removes it, so a chapter is settled once, and a later timeout with
    // the same id finds nothing.
    const auto awaited = awaitedChapters.extract(response.getRequestId());
    // An answer that names no chapter, as a refusal may, cannot say which one it concerns.
    const bool reachesSaveController = inSession && response.getResponseType() == OrbResponseType::ConversationSave &&
                                       response.getData()->intForKey("conversationId") > 0;
    // If chapter 12 was asked for and the answer carries conversation id 0, or comes outside a
    // session, the controller would not learn of it, so a failure is reported for the 12 that was
    // recorded.
    if (awaited && !reachesSaveController) reportFailureLater(awaited.mapped());
}

void OrbGame::requestTimedOut(const std::string& requestId) {
    if (isAwaitedUpload(requestId)) finishUpload(false);
    if (const auto awaited = awaitedChapters.extract(requestId)) reportFailureLater(awaited.mapped());
}

void OrbGame::requestsAbandoned(Abandoned reason) {
    // A stop follows the last save at once and hears no answer. A sound socket delivers what it was given, so this run
    // offers it no more; but only an answer says that the server stored it, so the save stays unanswered.
    const bool mayHaveArrived = reason == Abandoned::ByStop && getManager()->getConnection().isSound();
    // `finishUpload` empties the record itself, so the reset below matters when the upload may
    // have arrived and is dropped without a report.
    if (awaitedUpload && !mayHaveArrived) finishUpload(false);
    awaitedUpload.reset();

    // Reporting only adds to a list here. The controller is not called during the loop, so it
    // cannot ask for another chapter and change the map.
    for (const auto& [requestId, conversationId] : awaitedChapters) reportFailureLater(conversationId);
    awaitedChapters.clear();
}

bool OrbGame::isAwaitedUpload(const std::string& requestId) const {
    return awaitedUpload && awaitedUpload->requestId == requestId;
}

void OrbGame::finishUpload(bool hasArrived) {
    // Callers must have checked that an upload is awaited, since the record is dereferenced
    // unconditionally. It is emptied before the controller is told, so an upload that the
    // controller starts from that call is not overwritten here.
    const std::string digest = std::exchange(awaitedUpload, std::nullopt)->digest;
    auto* saves = SaveGameController::get();
    if (!saves) return;
    if (hasArrived) return saves->onUploadArrived(digest);
    saves->onUploadLost(digest);
}

// Not a GL job: a reload stops the client and then drops all of those.
void OrbGame::reportFailureLater(int conversationId) {
    // `detach` clears the manager and the scheduled calls of this node; a report after that must
    // not schedule a new one.
    if (!getManager()) return;
    failedChapters.push_back(conversationId);
    EngineScheduler::get().schedule(this, &OrbGame::reportFailures, ScheduleTiming::once(0));
}

void OrbGame::reportFailures(float) {
    // The list is taken whole before anyone is told, so a failure added meanwhile waits for the
    // next call, and a second call finds nothing to repeat. The controller is looked up for each
    // id, as it may go away in between.
    for (const int conversationId : std::exchange(failedChapters, {})) {
        if (auto* saves = SaveGameController::get()) saves->onServerChapterStateReceived("", "", conversationId, false);
    }
}
