/*
 * Turns each client request into the messages that answer it. answer() chooses by request type:
 * session and design-data requests go to member functions, while save requests go through
 * withStore(), which finds the user's store from the "udid" header and passes it to one of the
 * free functions. Those return only data, and answer() wraps it in a response that carries the
 * request's id. Saves live in the store, so the session count is what the server itself changes
 * from one request to the next.
 */
#include "server/GameServer.h"

#include "core/crypto/Digests.h"
#include "core/time/OrbTime.h"
#include "platform/base/Numbers.h"

using veskwire::variant;

namespace {

using Data = variant::object;

/// Each user always gets the same name, since the game keys its own saves by it. None for a request without a user.
std::string usernameOf(const ClientRequest& request) {
    const std::string& udid = request.header["udid"].get<std::string>();
    if (udid.empty()) return {};

    constexpr std::size_t kHalf = 4;
    // The first eight hex digits, in capitals and split in the middle: a digest that starts with
    // "3fa85c07" gives "3FA8-5C07". Changing any step here renames every user.
    std::string name = veskutils::encryption::md5("username " + udid).substr(0, 2 * kHalf);
    for (char& digit : name) {
        if (digit >= 'a') digit = static_cast<char>(digit - 'a' + 'A');
    }
    return name.insert(kHalf, 1, '-');
}

Data outcome(bool succeeded) {
    return {{"status", succeeded ? OrbStatus::kOk : OrbStatus::kFailed}};
}

// Keeps "no number" apart from zero, so that callers can choose: a missing conversation id is
// refused, while a missing time counts as 0.
template <class Number>
std::optional<Number> numberIn(const variant& value) {
    Number number{};
    return value.get(number) ? std::optional(number) : std::nullopt;
}

/// Nothing for an upload without a payload, which must not replace a save.
std::optional<StoredSave> uploadIn(const ClientRequest& request, const char* payloadKey) {
    const variant& data = request.data();
    if (data[payloadKey].get<std::string>().empty()) return std::nullopt;
    // The first time belongs to the save, the second to the request that brought it. A save stored
    // with time 0 is never newer than a client's own, so downloadSave() sends it only to a client
    // whose hash is empty.
    return StoredSave{.payload = data[payloadKey].get<std::string>(),
                      .hash = data["hash"].get<std::string>(),
                      .timestamp = numberIn<double>(data["timestamp"]).value_or(0),
                      .requestTime = numberIn<double>(request.entry["timestamp"]).value_or(0)};
}

Data uploadSave(const SaveStore& store, const ClientRequest& request) {
    const auto save = uploadIn(request, "savegame");
    // The test comes first, so the store is not touched when there was no payload, and the client
    // is told of a failure.
    return outcome(save && store.putSave(*save));
}

/// The client takes whatever save it is sent, so it gets one only when its own is missing or behind.
Data downloadSave(const SaveStore& store, const ClientRequest& request) {
    const variant& data = request.data();
    // A request to clear removes the stored save and gets only a status, never a save.
    if (data["clearSaveGame"].get<bool>()) return outcome(store.removeSave());

    auto stored = store.getSave();
    // Having nothing stored is not a failure: the answer is empty and holds no status.
    if (!stored) return {};
    const std::string& localHash = data["hash"].get<std::string>();
    const double localTime = numberIn<double>(data["timestamp"]).value_or(0);
    // A save without a time was changed on the disk, and is behind whatever the clock says.
    const bool isBehind = localTime < stored->timestamp && (localTime == 0 || !stored->liesInTheFuture());
    // An empty hash means that the client has no save, and then the times do not matter. Otherwise
    // the hashes must differ and the client must be behind: local time 100 against stored time 200
    // gets the stored save, unless that one lies in the future, while 200 against 100 keeps its
    // own.
    const bool isWanted = localHash.empty() || (localHash != stored->hash && isBehind);
    return isWanted ? Data{{"savegame", std::move(stored->payload)}} : Data{};
}

Data uploadChapter(const SaveStore& store, const ClientRequest& request) {
    const auto conversationId = numberIn<int>(request.data()["conversationId"]);
    const auto save = uploadIn(request, "conversationSavegame");
    // The optional is tested for holding a number, not for its value, so id 0 reaches the store
    // like any other.
    return outcome(conversationId && save && store.putChapter(*conversationId, *save));
}

Data listChapters(const SaveStore& store, const ClientRequest&) {
    variant::array table;
    // Only the hash and the time of each chapter go out, enough for comparing. The payload takes a
    // ConversationSaveDownload request for that one id.
    for (const auto& [conversationId, save] : store.getChapters()) {
        table.emplace_back(
            Data{{"conversation_id", conversationId}, {"hash", save.hash}, {"timestamp", formatFixed(save.timestamp)}});
    }
    return {{"conversations", std::move(table)}};
}

Data downloadChapter(const SaveStore& store, const ClientRequest& request) {
    const auto conversationId = numberIn<int>(request.data()["conversationId"]);
    if (!conversationId) return outcome(false);

    auto save = store.getChapter(*conversationId);
    // From here on the id is echoed even when no chapter is stored under it. The status then says
    // failed and the payload is left out.
    Data data = outcome(save.has_value());
    data["udid"] = request.header["udid"];
    data["conversationId"] = *conversationId;
    if (save) data["conversation_savegame"] = std::move(save->payload);
    return data;
}

Data deleteChapters(const SaveStore& store, const ClientRequest& request) {
    bool succeeded = true;
    for (const variant& id : request.data()["conversationIds"].get<variant::array>()) {
        const auto conversationId = numberIn<int>(id);
        // The removal stands to the right of `&=`, so it is tried for each readable id even after
        // a failure. Of three ids with an unreadable second one, the first and third are still
        // removed and the whole is reported as failed. An empty list succeeds.
        succeeded &= conversationId && store.removeChapter(*conversationId);
    }
    return outcome(succeeded);
}

}  // namespace

GameServer::GameServer(std::string storeFolder, ContentHost content, std::string contentAddress)
    : storeFolder(std::move(storeFolder)), content(std::move(content)), contentAddress(std::move(contentAddress)) {}

Messages GameServer::answer(const ClientRequest& request) {
    using Request = OrbRequestType;
    using Response = OrbResponseType;
    const auto respond = [&](Response type, Data data = {}) {
        return Messages{makeResponse(type, request.id, std::move(data))};
    };
    // Many requests are answered under their own number. Use this for a new request type only if
    // OrbResponseType has the matching value.
    const auto ownNumber = static_cast<Response>(request.type);

    switch (request.type) {
        case Request::SessionInit: return startSession(request);
        // An empty list: connecting a queue gets no message back.
        case Request::FirstQueueConnect:
        case Request::SecondQueueConnect: return {};
        case Request::FirstCommunication: return firstCommunication(request);
        case Request::SessionEnd: return respond(Response::SessionEnded);
        case Request::Ping:
        case Request::UpdateIdsForSaveGame: return respond(Response::Acknowledged);
        case Request::LanguageChanged:
            return respond(Response::Language,
                           {{"languageCode", request.data()["newLanguageCode"].get<std::string>()}});
        case Request::Profiles: return respond(Response::Profiles, compareDesignData(request));
        case Request::SavegameDownload: return respond(Response::Savegame, withStore(request, downloadSave));
        case Request::SavegameUpload: return respond(ownNumber, withStore(request, uploadSave));
        case Request::ConversationSaveUpload: return respond(ownNumber, withStore(request, uploadChapter));
        case Request::ConversationSavesTable: return respond(ownNumber, withStore(request, listChapters));
        case Request::ConversationSaveDownload: return respond(ownNumber, withStore(request, downloadChapter));
        case Request::ConversationSavesDeletion: return respond(ownNumber, withStore(request, deleteChapters));
        case Request::Installations:
        case Request::PushToken:
        case Request::QueuedReport:
        case Request::MissingDownloads:
        case Request::DismissedDownloads:
        case Request::RequiredDownloads: return respond(ownNumber);
    }
    // Each case returns, so only a type that none of them names gets here. The client still
    // receives an answer under its request's id.
    return respond(Response::Error, outcome(false));
}

Messages GameServer::startSession(const ClientRequest& request) {
    // The time goes out as a push, without a request id, ahead of the response. The counter is
    // raised before it is written, so two sessions of one server never share a connection number.
    return {
        makePush(OrbResponseType::ServerTime, {{"serverTime", OrbTime::currentTimeLocal()}}),
        makeResponse(OrbResponseType::SessionStarted, request.id, {{"connection", std::to_string(++sessionCount)}})};
}

Messages GameServer::firstCommunication(const ClientRequest& request) {
    Messages answers;
    // The game takes a name only before the answer proper.
    if (std::string name = usernameOf(request); !name.empty())
        answers.push_back(makeResponse(OrbResponseType::Username, {}, {{"username", std::move(name)}}));
    // Sent with or without a name, so a request without a user is answered too.
    answers.push_back(makeResponse(OrbResponseType::FirstCommunication, request.id));
    return answers;
}

Data GameServer::compareDesignData(const ClientRequest& request) const {
    Data profiles;
    for (const auto& [name, clientHash] : request.data()["hashes"].get<Data>()) {
        const auto file = content.findDesignData(name);
        // A name that the host does not know is left out of the answer, and the other names are
        // still compared.
        if (!file) continue;
        const bool isCurrent = file->hash == clientHash.get<std::string>();
        // The hash is sent in either case, and an empty address means that the client's copy is
        // current. Both sides must compute digests alike, or files would be offered again at every
        // comparison.
        profiles[name] = Data{{"hash", file->hash}, {"url", isCurrent ? std::string() : contentAddress + file->target}};
    }
    return {{"profiles", std::move(profiles)}};
}

Data GameServer::withStore(const ClientRequest& request, Data (*act)(const SaveStore&, const ClientRequest&)) const {
    const auto store = storeOf(request.header["udid"].get<std::string>());
    // Without a store for this user the handler is not called, so handlers can rely on having one.
    return store ? act(*store, request) : outcome(false);
}
