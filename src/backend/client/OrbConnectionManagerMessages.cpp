/*
 * Turns a decoded server message into state changes, cache updates and notifications. Pushes are
 * acted on whatever the state, while an answer first leaves the cache, is shown to the nodes and
 * then goes to the handler for the current state. A handler returns true when the answer is used
 * up, and false to let it go on to the in queue if it qualifies there. Opening a session passes
 * through SessionInitSent, SessionInitialised, Flushing and FirstCommunicationSent to Established,
 * driven by the server time push and the answers handled here.
 */
#include "backend/client/OrbCacheManager.h"
#include "backend/client/OrbConnectionManager.h"
#include "backend/client/OrbManager.h"
#include "backend/client/OrbNotifications.h"
#include "backend/client/OrbResponse.h"
#include "backend/requests/OrbNode.h"
#include "core/identity/OrbDataManager.h"
#include "core/time/OrbTime.h"
#include "model/host/ModelAnalytics.h"
#include "model/save/SaveGameController.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"

namespace {

constexpr int kProgressAtServerTime = 5;
constexpr int kProgressAtSessionStart = 10;
constexpr int kRejectionsToReport = 5;
/// Some thirty thousand years. A server time beyond it is garbage, and would stop every timer.
constexpr double kLatestServerTime = 1e12;

void post(std::string_view name, EngineRef* object = nullptr) {
    EngineNotificationCenter::get().postNotification(name, object);
}

/// Calls `take` with one text of a successful answer, if it has that text.
template <class Take>
void takeText(const OrbResponse& response, const char* key, Take take) {
    const std::string text = response.getData()->stringForKey(key);
    if (response.succeeded() && !text.empty()) take(text);
}

// A failed answer or an empty table leaves the table received earlier in place.
void takeChapterSavesTable(const OrbResponse& response) {
    EngineArray* table = response.getData()->arrayForKey("conversations");
    if (response.succeeded() && table && !table->empty()) OrbDataManager::chapterSaveStateTable = table;
}

// One that names no chapter is reported by the request's own node, for the chapter that it asked for.
void handOverChapterSave(const OrbResponse& response) {
    const EngineDictionary& data = *response.getData();
    if (data.intForKey("conversationId") <= 0) return;
    if (auto* saves = SaveGameController::get()) {
        // A failed answer is handed over too, with false as its last argument, so the controller
        // also learns of a save that did not arrive.
        saves->onServerChapterStateReceived(data.stringForKey("udid"), data.stringForKey("conversation_savegame"),
                                            data.intForKey("conversationId"), response.succeeded());
    }
}

}  // namespace

void OrbConnectionManager::webSocketMessage(EngineDictionary* message) {
    const OrbResponse* received = OrbResponse::create(message);
    // Bytes that could not be decoded arrive as a null message and end here, without touching the
    // state.
    if (!received) return;

    // The handlers close connections and post notifications, and a listener may let go of this
    // manager. The reference held here keeps the members valid until the last handler has
    // returned.
    const AutoManagedPtr keepAlive(this);
    if (received->getMessageType() == OrbMessageType::Push) pushReceived(*received);
    if (received->getMessageType() == OrbMessageType::Response) responseReceived(*received);
}

void OrbConnectionManager::pushReceived(const OrbResponse& push) {
    const EngineDictionary& data = *push.getData();
    // Tested before the response type, and it returns, so nothing else in such a push is acted on.
    // The connection is closed and the new name stored before either post, so listeners find both
    // done.
    if (push.getStatus() == OrbStatus::kBlocked) {
        closeConnection();
        OrbDataManager::username = data.stringForKey("username");
        post(kNotificationUsernameReplaced);
        return post(kNotificationUserBlocked);
    }

    if (push.getResponseType() == OrbResponseType::ServerTime) serverTimeReceived(data);
    if (push.getResponseType() == OrbResponseType::OtherDevice) {
        closeConnection();
        post(kNotificationOpenedOnAnotherDevice);
    }
    // Reached by pushes of any response type, even after the close above. Without a list the
    // pointer is null and the loop does not run.
    const EngineArray* takenIn = data.arrayForKey("requests");
    for (std::size_t index = 0; takenIn && index < takenIn->count(); ++index) {
        caches->removeMessageFromPrimaryCache(takenIn->stringAtIndex(index));
    }
}

void OrbConnectionManager::serverTimeReceived(const EngineDictionary& data) {
    // Both bounds are exclusive, and NaN fails the comparison as well. A rejected time leaves the
    // clock alone, but the push still counts as contact: the timers, the posts and the step to the
    // flush below go ahead.
    if (const double serverTime = data.doubleForKey("serverTime"); serverTime > 0 && serverTime < kLatestServerTime) {
        const double oldOffset = OrbTime::timeOffset;
        // The caches get the change and not the offset itself: an old offset of 100 and a returned
        // one of 130 give them 30.
        caches->timeOffsetReceived(OrbTime::updateServerTime(serverTime) - oldOffset);
    }
    // A jump of the clock must not read as silence.
    lastPingTime = lastDataTime = lastReconnectAttempt = OrbTime::currentTimeServer();

    post(kNotificationServerTimeReceived);
    post(kNotificationConnectionProgress, EngineInteger::create(kProgressAtServerTime));
    // Only while the init request is out does the server time move the opening on. In any other
    // state it must not, because initServerFlush sets the state back to SessionInitialised.
    if (state == State::SessionInitSent) initServerFlush();
}

void OrbConnectionManager::responseReceived(const OrbResponse& response) {
    // Must come first: the result decides whether the nodes hear of the answer, whether a flush
    // counts down and whether an answer of an ordinary type may be queued.
    const bool wasCached = caches->removeMessageFromCache(response.getRequestId());
    // Taken before the handlers run, because they can change the state. The answer that
    // establishes the session therefore does not count as one within it.
    const bool inSession = state == State::Established;
    if (wasCached && owner) {
        for (OrbNode* node : owner->getNodes()) node->requestAnswered(response, inSession);
    }
    if (response.getResponseType() == OrbResponseType::ClientDropped) return connectionLost();

    if (!handleInState(response, wasCached) && shouldAddToInQueue(response, wasCached)) {
        caches->addMessageToInQueue(response.getMessage());
    }
    // Called for successful answers too, since those are what set the count of errors back to
    // zero.
    requestRejected(inSession && response.getResponseType() == OrbResponseType::Error);
}

bool OrbConnectionManager::handleInState(const OrbResponse& response, bool wasCached) {
    switch (state) {
        case State::SessionInitialised: return handleSessionInitAnswer(response);
        case State::Flushing:
            // Counts down the answers that the flush waits for, ignoring those that match no
            // cached request. If a flush gave 2, the second cached answer brings the count to 0
            // and the caches are flushed again; once that yields 0, the opening moves on. The
            // false lets these answers still reach the in queue.
            if (wasCached && --pendingFlush <= 0) flushCaches();
            return false;
        case State::FirstCommunicationSent: return handleFirstCommunicationAnswer(response);
        case State::Established: return handleWhileEstablished(response);
        case State::Closing: return handleSessionEndAnswer(response);
        // Without a session to answer to, every answer is dropped.
        default: return true;
    }
}

bool OrbConnectionManager::handleSessionInitAnswer(const OrbResponse& response) {
    if (response.getResponseType() != OrbResponseType::SessionStarted) return false;
    // A start that does not answer the latest init request is dropped, so it cannot open the
    // session with its own connection identifier.
    if (response.getRequestId() != sessionInitId) return true;

    const EngineDictionary& data = *response.getData();
    // Read before the status is looked at, so that a refused client already knows the latest
    // version when the update notice is posted. A missing text keeps the version known so far.
    OrbDataManager::latestVersion = data.stringForKey("latestVersion", OrbDataManager::latestVersion);
    OrbDataManager::workerVersion = data.stringForKey("version");

    const int status = response.getStatus();
    if (status == OrbStatus::kVersionRefused || status == OrbStatus::kVersionOutdated) {
        closeConnection();
        post(kNotificationMustUpdate);
    } else if (status == OrbStatus::kOk) {
        takeText(response, "countryCode",
                 [](const std::string& code) { post(kNotificationCountryCodeReceived, EngineString::create(code)); });
        // With nothing to flush, this call runs straight through to sending the first
        // communication, before the progress below is posted.
        sessionStarted(data.stringForKey("connection"));
        post(kNotificationConnectionProgress, EngineInteger::create(kProgressAtSessionStart));
    }
    return true;
}

bool OrbConnectionManager::handleFirstCommunicationAnswer(const OrbResponse& response) {
    // The remembered id is optional, and an empty optional equals no string, so nothing matches
    // once it has been reset.
    const bool matches = response.getRequestId() == firstCommunicationId;
    const bool nameHasChanged = response.getStatus() == OrbStatus::kUsernameChanged;
    switch (response.getResponseType()) {
        case OrbResponseType::FirstCommunication:
            if (!matches) return true;
            // Set before the notification goes out, so that a listener can make requests from
            // within it.
            state = State::Established;
            firstCommunicationId.reset();
            post(kNotificationSessionEstablished);
            updateLanguageIfChanged();
            return true;
        case OrbResponseType::Username:
            // A changed name comes with a status of its own, which is not success but still brings
            // a name to store.
            if (!response.succeeded() && !nameHasChanged) return true;
            OrbDataManager::username = response.getData()->stringForKey("username");
            ModelAnalytics::get().setVeskId(OrbDataManager::username);
            // The running session was opened before the new name was stored, so the connection is
            // made anew.
            if (nameHasChanged) reconnectWsConnection();
            return true;
        case OrbResponseType::Error:
            // Only an error to the first communication itself ends the attempt; errors to other
            // requests are dropped here.
            if (matches) connectionLost();
            return true;
        case OrbResponseType::LastPlayed: return true;
        default: return false;
    }
}

bool OrbConnectionManager::handleWhileEstablished(const OrbResponse& response) {
    switch (response.getResponseType()) {
        case OrbResponseType::CountryCode: takeText(response, "countryCode", OrbDataManager::setCountryCode); break;
        case OrbResponseType::Language: takeText(response, "languageCode", OrbDataManager::setLanguage); break;
        case OrbResponseType::RestoreSaveGame: post(kNotificationRestoreSaveGame); break;
        case OrbResponseType::ConversationSavesTable: takeChapterSavesTable(response); break;
        case OrbResponseType::ConversationSave: handOverChapterSave(response); break;
        // Neither needs work, but both count as handled. An Unsolicited answer can therefore reach
        // the in queue only outside the Established state.
        case OrbResponseType::Unsolicited:
        case OrbResponseType::Acknowledged: break;
        default: return false;
    }
    return true;
}

bool OrbConnectionManager::handleSessionEndAnswer(const OrbResponse& response) {
    if (response.getResponseType() != OrbResponseType::SessionEnded) return false;
    // An end that answers another request is used up without closing. Other answers that arrive
    // while closing can still be queued.
    if (response.getRequestId() == sessionEndId) closeConnection();
    return true;
}

bool OrbConnectionManager::shouldAddToInQueue(const OrbResponse& response, bool wasCached) {
    using enum OrbResponseType;
    const OrbResponseType type = response.getResponseType();
    // Any type qualifies while its request was still cached. The three named types qualify without
    // one, but nothing does without a request id.
    return !response.getRequestId().empty() &&
           (wasCached || type == Savegame || type == Profiles || type == Unsolicited);
}

void OrbConnectionManager::requestRejected(bool rejected) {
    // Only an unbroken run counts: four errors, one success and another error leave the count at
    // 1.
    rejectedCount = rejected ? rejectedCount + 1 : 0;
    if (rejectedCount < kRejectionsToReport) return;
    rejectedCount = 0;
    post(kNotificationRequestsRejected);
}

void OrbConnectionManager::sendResponseNotifications(OrbResponse* response) {
    // The request id serves as the notification name, so a caller that knows its id can listen for
    // that one answer.
    if (const std::string requestId = response->getRequestId(); !requestId.empty()) post(requestId, response);
    post(kNotificationResponseReceived, response);
}

// Gives a timeout the shape of an answer, so that those listening under the request id need no
// second path. The header is empty, so the id can be read only from the notification name, and the
// general notification for delivered answers is not posted.
void OrbConnectionManager::sendTimeoutNotification(const std::string& requestId) {
    if (owner) {
        for (OrbNode* node : owner->getNodes()) node->requestTimedOut(requestId);
    }

    EngineDictionary* data = EngineDictionary::create();
    data->setObject(EngineInteger::create(OrbStatus::kTimedOut), "status");
    EngineDictionary* message = EngineDictionary::create();
    message->setObject(EngineDictionary::create(), "header");
    message->setObject(data, "data");
    post(requestId, OrbResponse::create(message));
}
