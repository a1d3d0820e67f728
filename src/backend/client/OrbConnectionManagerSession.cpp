/*
 * Sends the requests that open, maintain and end a session, and moves the state along with them.
 * Opening goes from initSession to initServerFlush, sessionStarted, one or more rounds of
 * flushCaches and then sendFirstComm, with server messages triggering the steps in between.
 * Requests that the opening depends on use transmitOrRetry, which treats a failed send as a
 * connection problem; the others use transmit and ignore its result.
 */
#include "backend/client/OrbCacheManager.h"
#include "backend/client/OrbConnectionManager.h"
#include "core/device/IosFunctions.h"
#include "core/helpers/DictionaryHelpers.h"
#include "core/identity/OrbDataManager.h"
#include "model/localization/LocalizationController.h"
#include "platform/base/EngineDictionary.h"

void OrbConnectionManager::initSession() {
    // Set before sending, here and in the steps below: a failed send calls
    // handleConnectionProblem, and any state set there would otherwise be overwritten.
    state = State::SessionInitSent;
    sendSessionInit();
}

void OrbConnectionManager::sendSessionInit() {
    EngineDictionary* request = newRequest(OrbRequestType::SessionInit, &sessionInitId);
    request->setObject(IosFunctions::getStoreVersion(), "store");
    setNonEmptyDictionaryObject(request, "deviceId", OrbDataManager::getDeviceId());
    transmitOrRetry(OrbDataManager::wrapMessage(request));
}

void OrbConnectionManager::initServerFlush() {
    state = State::SessionInitialised;
    connectToQueues();
}

void OrbConnectionManager::connectToQueues() {
    transmitOrRetry(OrbDataManager::createCommunicationHeader(OrbRequestType::FirstQueueConnect));
    transmitOrRetry(OrbDataManager::createCommunicationHeader(OrbRequestType::SecondQueueConnect));
}

void OrbConnectionManager::sessionStarted(const std::string& connectionIdentifier) {
    // The steps below belong to one point of the opening; in another state they would restart the
    // flush.
    if (state != State::SessionInitialised) return;
    sessionInitId.reset();
    OrbDataManager::connectionIdentifier = connectionIdentifier;
    flushCaches();
}

void OrbConnectionManager::flushCaches() {
    state = State::Flushing;
    // The number of answers to wait for, counted down as they arrive in the Flushing state.
    pendingFlush = caches->flushAll(false);
    // With nothing flushed no answer would come to move the opening on, so it continues at once.
    if (pendingFlush == 0) cachesEmpty();
}

void OrbConnectionManager::cachesEmpty() {
    // sendFirstComm sets its state unconditionally, so it must not run if the flush has been left
    // in the meantime.
    if (state == State::Flushing) sendFirstComm();
}

void OrbConnectionManager::sendFirstComm() {
    state = State::FirstCommunicationSent;
    transmitOrRetry(OrbDataManager::wrapMessage(newRequest(OrbRequestType::FirstCommunication, &firstCommunicationId)));
}

void OrbConnectionManager::updateLanguageIfChanged() {
    const LocalizationController* localization = LocalizationController::get();
    const std::string code = localization ? localization->getAppliedLanguageCode() : std::string();
    // An absent controller gives an empty code and sends nothing. With "de" applied and "en"
    // stored, "de" is sent; the stored language is not changed here but when the Language answer
    // arrives.
    if (code.empty() || code == OrbDataManager::getLanguage()) return;

    EngineDictionary* data = EngineDictionary::create();
    data->setObject(code, "newLanguageCode");
    EngineDictionary* request = newRequest(OrbRequestType::LanguageChanged);
    request->setObject(data, "data");
    transmit(OrbDataManager::wrapMessage(request));
}

void OrbConnectionManager::sendUpdateIdsForSaveGame() {
    EngineDictionary* request = newRequest(OrbRequestType::UpdateIdsForSaveGame);
    request->setObject(EngineDictionary::create(), "data");
    transmit(OrbDataManager::wrapMessage(request));
}

void OrbConnectionManager::closeSession() {
    state = State::Closing;
    // The count is not kept, unlike in flushCaches: the end request follows without waiting for
    // answers.
    caches->flushAll(true);
    sendSessionEnd();
}

void OrbConnectionManager::sendSessionEnd() {
    transmit(OrbDataManager::wrapMessage(newRequest(OrbRequestType::SessionEnd, &sessionEndId)));
}

EngineDictionary* OrbConnectionManager::newRequest(OrbRequestType type, std::optional<std::string>* rememberedId) {
    const std::string id = OrbDataManager::generateRequestIdentifier();
    // Overwrites the id of an earlier attempt, so a late answer to that one no longer matches.
    // Callers that do not match the answer by id pass nothing.
    if (rememberedId) *rememberedId = id;
    return OrbDataManager::createMessageRequest(type, id);
}

void OrbConnectionManager::transmitOrRetry(const EngineDictionary* message) {
    if (!transmit(message)) handleConnectionProblem();
}
