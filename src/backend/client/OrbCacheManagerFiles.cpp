/*
 * Mirrors the cache manager's collections as JSON in the player's folder: sent requests and their
 * send data in one file, the queue and the held answers in the other. loadCaches switches to a
 * player's folder, reads both files, drops requests that end with a session and saves the result.
 * saveCaches builds both texts afresh each time, and write skips a text that equals the last one
 * written. Until a folder is known, everything lives in memory only.
 */
#include "backend/client/OrbCacheManager.h"
#include "backend/client/OrbResponse.h"
#include "core/app/AppPaths.h"
#include "core/json/RefJsonConverter.h"
#include "core/threads/ThreadController.h"
#include "platform/base/EngineDictionary.h"
#include "platform/files/FileAccess.h"

namespace {

constexpr const char* kCacheFile = "cache.orb";
constexpr const char* kQueueFile = "queue.orb";
constexpr const char* kLastSendKey = "lastSendTimestamp";
constexpr const char* kAttemptsKey = "attemptsNumber";

// Just two kinds outlast a session; requests of other kinds are dropped on loading and in
// cleanCache.
bool endsWithSession(const CachedRequest& request) {
    return request.type != OrbRequestType::UpdateIdsForSaveGame && request.type != OrbRequestType::QueuedReport;
}

/// The push token is the account's access token, which must not lie on the disk in the clear.
RequestList withoutSecrets(RequestList requests) {
    // Works on a copy, so the request remains in memory and can still be sent; only the file goes
    // without it.
    requests.removeIf([](const CachedRequest& request) { return request.type == OrbRequestType::PushToken; });
    return requests;
}

// A file that cannot be read counts as empty text, and where no dictionary comes out of the text
// an empty one takes its place. The callers thus start with empty collections instead of failing.
const EngineDictionary& readObject(const std::string& path) {
    const EngineDictionary* object = RefJsonConverter::dictionaryFrom(readWholeFile(path).value_or("").c_str());
    return object ? *object : *EngineDictionary::create();
}

}  // namespace

void OrbCacheManager::loadCaches() {
    const std::string playersFolder = AppPaths::get().orbPath;
    // An early return leaves the requests in memory as they are. The second test makes repeated
    // calls for the same player harmless to requests added since.
    if (playersFolder.empty() || playersFolder == folder) return;

    // What was queued before any player was known is this player's.
    const RequestList queuedEarly = folder.empty() ? queue : RequestList();
    // Set before readFiles, which builds its paths from it.
    folder = playersFolder;
    // These texts belong to the former folder. If they stayed, an equal text would count as
    // written and the new player's file would not be updated.
    writtenTexts.clear();
    readFiles();
    dropShortLivedRequests();
    // Added after the dropping, so early requests survive whatever their kind. Their send data
    // went when readFiles cleared requestData; addRequestAttempt makes it anew.
    queue.addAll(queuedEarly);
    saveCaches();
}

void OrbCacheManager::readFiles() {
    const EngineDictionary& cacheFile = readObject(folder + kCacheFile);
    primary = RequestList(cacheFile.arrayForKey("primary"));
    secondary = RequestList(cacheFile.arrayForKey("secondary"));
    requestData.clear();
    for (const auto& entry : *cacheFile.dictForKey("requestsData", EngineDictionary::create())) {
        const auto* stored = dynamic_cast<const EngineDictionary*>(entry.object.get());
        if (!stored) continue;
        RequestData& data = requestData[entry.key];
        data.lastSendTimestamp = stored->doubleForKey(kLastSendKey);
        // A missing key means that the request does not count its attempts. Filling in a number
        // would turn it into one that can time out.
        if (stored->objectForKey(kAttemptsKey)) data.attemptsNumber = stored->intForKey(kAttemptsKey);
    }

    const EngineDictionary& queueFile = readObject(folder + kQueueFile);
    queue = RequestList(queueFile.arrayForKey("queue"));
    inQueue.clear();
    for (EngineRef* message : *queueFile.arrayForKey("inQueue", EngineArray::create())) {
        if (auto* response = OrbResponse::create(dynamic_cast<EngineDictionary*>(message)))
            inQueue.emplace_back(response);
    }
}

// Held answers are not touched, so they can still be delivered.
void OrbCacheManager::cleanCache() {
    dropShortLivedRequests();
    saveCaches();
}

void OrbCacheManager::dropShortLivedRequests() {
    for (RequestList* list : {&queue, &primary, &secondary}) list->removeIf(endsWithSession);
    // Runs after the lists are filtered, as it keeps only the data of ids that are still in one of
    // them.
    std::erase_if(requestData, [this](const auto& data) {
        return !queue.find(data.first) && !primary.find(data.first) && !secondary.find(data.first);
    });
}

bool OrbCacheManager::saveCaches() {
    // Having no folder yet is not a failure.
    if (folder.empty()) return true;

    EngineDictionary* cacheFile = EngineDictionary::create();
    cacheFile->setObject(withoutSecrets(primary).toArray(), "primary");
    cacheFile->setObject(withoutSecrets(secondary).toArray(), "secondary");
    cacheFile->setObject(storedRequestData(), "requestsData");

    EngineArray* heldAnswers = EngineArray::create();
    for (const auto& response : inQueue) heldAnswers->addObject(response->getMessage());
    EngineDictionary* queueFile = EngineDictionary::create();
    queueFile->setObject(withoutSecrets(queue).toArray(), "queue");
    queueFile->setObject(heldAnswers, "inQueue");

    const bool wroteCache = write(kCacheFile, cacheFile);
    // The second write comes first in the expression, so it is carried out even if the first file
    // failed.
    return write(kQueueFile, queueFile) && wroteCache;
}

// Covers the same requests as the stored lists, push tokens left out, so that no data is written
// for an id the files do not contain.
EngineDictionary* OrbCacheManager::storedRequestData() const {
    RequestList requests = sentRequests();
    requests.addAll(queue);

    EngineDictionary* byId = EngineDictionary::create();
    for (const CachedRequest& request : withoutSecrets(requests)) {
        EngineDictionary* stored = EngineDictionary::create();
        stored->setObject(JsonNumber::create(getLastSendAttemptTimestamp(request.id)), kLastSendKey);
        // Leaving the key out is how readFiles recognises a request without a counter.
        if (const auto attempts = getSendAttemptNumber(request.id)) {
            stored->setObject(EngineInteger::create(*attempts), kAttemptsKey);
        }
        byId->setObject(stored, request.id);
    }
    return byId;
}

bool OrbCacheManager::write(const char* name, const EngineDictionary* contents) {
    std::string text = RefJsonConverter::strFrom(contents, false);
    if (text == writtenTexts[name]) return true;
    const std::string path = folder + name;
    if (!writeFileLeavingFlush(path, text)) return false;
    // Remembered only after a successful write, so a failed one is tried again at the next save.
    writtenTexts[name] = std::move(text);
    // Messages change the files in many frames, and each wait for the disk would cost one of them a millisecond. A
    // killed game keeps the new contents all the same; only a loss of power in the meantime can take them.
    if (ThreadController::get()) {
        // The path is captured by value because the task may run after this function has returned.
        runInBackground([path] { flushToDisk(path); });
    } else {
        flushToDisk(path);
    }
    return true;
}
