/*
 * Moves requests through three lists: queue before sending, primary once sent, secondary once the
 * server has taken them in. requestData runs beside the lists, keyed by request id, with the last
 * send time and, for some requests, a count of attempts. mainLoop sends from the queue, resends
 * what stays unanswered and delivers held answers from inQueue. Methods that change the lists or
 * the held answers end in saveCaches, so that the files follow.
 */
#include "backend/client/OrbCacheManager.h"

#include <algorithm>

#include "backend/client/OrbConnectionManager.h"
#include "backend/client/OrbResponse.h"
#include "core/app/ApplicationShell.h"
#include "core/identity/OrbDataManager.h"
#include "core/time/OrbTime.h"
#include "platform/base/EngineDictionary.h"

namespace {

// Both the upper limit of a batch and the queue length at which sending no longer waits for
// kBatchSeconds.
constexpr std::size_t kBatchSize = 5;
constexpr double kBatchSeconds = 4;
constexpr double kResendPassSeconds = 0.2;
constexpr double kResendSeconds = 20;
/// The first send and one more.
constexpr int kMostAttempts = 2;

// Savegame and profile answers go out even before the game has started, because loading needs
// them. Others stay in inQueue until isGameStarted holds.
bool mayBeDelivered(const OrbResponse& response) {
    const OrbResponseType type = response.getResponseType();
    const bool isForLoading = type == OrbResponseType::Savegame || type == OrbResponseType::Profiles;
    return isForLoading || ApplicationShell::get().isGameStarted();
}

}  // namespace

OrbCacheManager* OrbCacheManager::create(OrbConnectionManager* manager) {
    return createObjectFunction<OrbCacheManager>(manager);
}

bool OrbCacheManager::init(OrbConnectionManager* owner) {
    manager = owner;
    loadCaches();
    return true;
}

bool OrbCacheManager::addMessageToQueue(EngineDictionary* entry) {
    const CachedRequest request(entry);
    if (!queue.add(request)) return false;
    // Without a counter the request never times out; it is resent until it is answered or dropped.
    initRequestData(request.id, false);
    saveCaches();
    return true;
}

bool OrbCacheManager::addMessageToPrimaryCacheAndSend(EngineDictionary* entry) {
    const CachedRequest request(entry);
    if (!primary.add(request)) return false;
    // Must come before addRequestAttempt, which would otherwise create an entry without a counter,
    // and the request could never time out. The count goes from 0 to 1 here.
    initRequestData(request.id, true);
    addRequestAttempt(request.id);
    // The result is not needed: if the transmission fails, the request is already in primary and a
    // later resend pass picks it up.
    manager->transmit(OrbDataManager::wrapMessage(entry));
    saveCaches();
    return true;
}

bool OrbCacheManager::addMessageToInQueue(EngineDictionary* message) {
    OrbResponse* response = OrbResponse::create(message);
    if (!response || std::ranges::count(inQueue, response->getRequestId(), &OrbResponse::getRequestId) > 0)
        return false;
    inQueue.emplace_back(response);
    saveCaches();
    return true;
}

bool OrbCacheManager::removeMessageFromCache(const std::string& requestId) {
    if (!forget(requestId)) return false;
    saveCaches();
    return true;
}

bool OrbCacheManager::removeMessageFromPrimaryCache(const std::string& requestId) {
    const CachedRequest* request = primary.find(requestId);
    if (!request) return false;
    // Copied before the removal, since the pointer was obtained from primary. The entry in
    // requestData stays, so the attempts and the send time carry on in the secondary list.
    secondary.add(*request);
    primary.remove(requestId);
    saveCaches();
    return true;
}

int OrbCacheManager::flushAll(bool all) {
    // The whole queue becomes sent requests, even those that do not fit into this batch. With
    // seven unanswered requests and `all` false, five go now and two are left to the resend pass.
    primary.addAll(std::exchange(queue, {}));
    const RequestList batch = all ? sentRequests() : sentRequests().oldest(kBatchSize);
    if (batch.empty()) return 0;

    if (!all) {
        for (const CachedRequest& request : batch) addRequestAttempt(request.id);
    }
    send(batch);
    lastBatchTime = OrbTime::currentTimeServer();
    saveCaches();
    return static_cast<int>(batch.size());
}

void OrbCacheManager::mainLoop(float) {
    const double now = OrbTime::currentTimeServer();
    // New requests wait until primary is empty, so at most one batch from the queue awaits the
    // server's receipt. After that, three queued requests wait for the four seconds to pass, while
    // five go at once.
    if (primary.empty() && (lastBatchTime + kBatchSeconds < now || queue.size() >= kBatchSize)) batchSendFromQueue();
    if (lastResendTime + kResendPassSeconds < now) batchResendFromCache();
    flushAllFromInQueue();
}

void OrbCacheManager::timeOffsetReceived(double seconds) {
    // Shifting the times by the same amount as the clock keeps every elapsed time as it was: a
    // batch sent at 100 and a jump of 50 give 150. Zero means that nothing has been sent yet, and
    // has to stay zero.
    if (lastBatchTime > 0) lastBatchTime += seconds;
    if (lastResendTime > 0) lastResendTime += seconds;
    for (auto& [requestId, data] : requestData) data.lastSendTimestamp += seconds;
}

// Empty both for an unknown id and for a request that does not count. An empty optional compares
// as less than any number, so the test against kMostAttempts is false for it.
std::optional<int> OrbCacheManager::getSendAttemptNumber(const std::string& requestId) const {
    const auto data = requestData.find(requestId);
    return data == requestData.end() ? std::nullopt : data->second.attemptsNumber;
}

double OrbCacheManager::getLastSendAttemptTimestamp(const std::string& requestId) const {
    const auto data = requestData.find(requestId);
    return data == requestData.end() ? 0 : data->second.lastSendTimestamp;
}

void OrbCacheManager::batchSendFromQueue() {
    // Set even when the queue turns out empty, so a request added just afterwards may still wait
    // for company.
    lastBatchTime = OrbTime::currentTimeServer();
    const RequestList batch = queue.oldest(kBatchSize);
    if (batch.empty()) return;

    for (const CachedRequest& request : batch) {
        queue.remove(request.id);
        primary.add(request);
        addRequestAttempt(request.id);
    }
    send(batch);
    saveCaches();
}

void OrbCacheManager::batchResendFromCache() {
    const double now = lastResendTime = OrbTime::currentTimeServer();
    RequestList batch;
    RequestList timedOut;
    // The loop runs over a merged copy, which lets forget change the real lists meanwhile.
    for (const CachedRequest& request : sentRequests()) {
        if (getSendAttemptNumber(request.id) >= kMostAttempts) {
            forget(request.id);
            timedOut.add(request);
            continue;
        }
        if (now - getLastSendAttemptTimestamp(request.id) <= kResendSeconds) break;
        addRequestAttempt(request.id);
        batch.add(request);
        if (batch.size() == kBatchSize) break;
    }

    if (!batch.empty()) send(batch);
    if (!batch.empty() || !timedOut.empty()) saveCaches();
    // Last, since an observer may make new requests or stop the client.
    for (const CachedRequest& request : timedOut) manager->sendTimeoutNotification(request.id);
}

void OrbCacheManager::flushAllFromInQueue() {
    bool hasDelivered = false;
    // Iterates over a copy because observers may add or remove answers. Each answer is erased
    // before it is announced, and skipped if it has already gone, so a nested call cannot deliver
    // it twice.
    for (const auto& response : std::vector(inQueue)) {
        if (!mayBeDelivered(*response) || std::erase(inQueue, response) == 0) continue;
        manager->sendResponseNotifications(response);
        hasDelivered = true;
    }
    if (hasDelivered) saveCaches();
}

RequestList OrbCacheManager::sentRequests() const {
    RequestList sent = primary;
    sent.addAll(secondary);
    return sent;
}

void OrbCacheManager::send(const RequestList& batch) {
    manager->transmit(OrbDataManager::wrapMessage(batch.toArray()));
}

bool OrbCacheManager::forget(const std::string& requestId) {
    requestData.erase(requestId);
    bool wasCached = false;
    // The |= does not stop at the first hit, so the id leaves all three lists.
    for (RequestList* list : {&secondary, &primary, &queue}) wasCached |= list->remove(requestId);
    return wasCached;
}

void OrbCacheManager::initRequestData(const std::string& requestId, bool withAttempts) {
    // try_emplace leaves an existing entry alone, so its count and time are not reset.
    requestData.try_emplace(requestId,
                            RequestData{OrbTime::currentTimeServer(), withAttempts ? std::optional(0) : std::nullopt});
}

// A request that a damaged file left without its data gets some here; otherwise it would be resent at every pass.
void OrbCacheManager::addRequestAttempt(const std::string& requestId) {
    RequestData& data = requestData[requestId];
    data.lastSendTimestamp = OrbTime::currentTimeServer();
    // The count stops at one above the limit: 1 becomes 2, 2 becomes 3, and 3 stays 3. A request
    // without a counter gets only the new time.
    if (data.attemptsNumber) data.attemptsNumber = std::min(*data.attemptsNumber, kMostAttempts) + 1;
}
