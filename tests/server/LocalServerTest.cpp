/*
 * Runs a LocalServer on files in a temporary folder and checks what it answers, serves and stores.
 * Requests reach it in two ways: ask() packs, parses and answers a message within the process,
 * while get() and dial() go through HTTP and a WebSocket. The fixture writes its files before it
 * starts the server. Tests of persistence call server.reset() and then start() on the same folder,
 * so whatever the new server knows comes from there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <thread>

#include "core/app/AppSettings.h"
#include "core/crypto/Digests.h"
#include "core/time/OrbTime.h"
#include "desktop/java/downloads/HttpTransfer.h"
#include "platform/net/WebSocketConnection.h"
#include "server/GameServer.h"
#include "server/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace {

using veskutils::encryption::md5;
using veskwire::variant;
using Data = variant::object;
using Request = OrbRequestType;

constexpr const char* kUdid = "0123456789abcdef0123456789abcdef";

// The user's id sits in the header, beside the requests. The time given here belongs to the
// request and is separate from the save's own: envelope(type, saveNamed("new", 1), 20.5) carries
// 20.5 outside and 1 inside.
variant envelope(Request type, const Data& data, double time = 1, const std::string& udid = kUdid) {
    const Data entry{{"requestType", static_cast<int>(type)}, {"requestId", "id"}, {"timestamp", time}, {"data", data}};
    return Data{{"header", Data{{"udid", udid}}}, {"requests", variant::array{entry}}};
}

// One name serves as both content and hash, so a test can see from a single string which save came
// back and can claim to own it by its hash.
Data saveNamed(const std::string& name, int time) {
    return {{"savegame", name}, {"hash", name}, {"timestamp", time}};
}

class LocalServerTest : public testing::Test {
protected:
    LocalServerTest() {
        folder.write("game/places.json", "[ ]");
        folder.write("game/settings.json", "keys");
        folder.write("game/art/sun.png", "sun");
        folder.write("server/" + md5("chapter") + ".plist", "chapter");
        folder.write("private.json", "private");
        start();
    }

    // The store folder is left uncreated here; a later test relies on its absence until an upload
    // is accepted.
    void start() { server.emplace(LocalServer::Setup{folder.path("game"), folder.path("store/users")}); }

    /// The data of the answer.
    variant ask(const variant& message) {
        // Packing and parsing take the message through its wire form. Both at(0) calls throw when
        // there is no request or no answer, which fails the test instead of reading past the end.
        Messages answers;
        server->visit([&](GameServer& game) { answers = game.answer(parseRequests(pack(message)).at(0)); });
        return answers.at(0)["data"];
    }
    // Sends neither hash nor timestamp, as a client without a save would. The result is null when
    // the server holds nothing for kUdid.
    variant storedSave() { return ask(envelope(Request::SavegameDownload, {}))["savegame"]; }

    // CURLOPT_PATH_AS_IS stops curl from resolving "/../" itself; without it the targets with dots
    // would reach the server already shortened. "broken" marks a transfer that failed and still
    // claims a whole file, which no test expects.
    std::string get(const std::string& target) {
        const HttpTransfer transfer(AppSettings::get().contentAddress + target);
        curl_easy_setopt(transfer.getHandle(), CURLOPT_PATH_AS_IS, 1L);
        if (curl_easy_perform(transfer.getHandle()) != CURLE_OK && transfer.hasWholeFile()) return "broken";
        return transfer.hasWholeFile() ? transfer.getBody() : "not found";
    }

    std::shared_ptr<WebSocketConnection> dial() {
        // The host is asked of the running server, since it differs between servers, while port
        // and path are fixed.
        return WebSocketConnection::open(*WebSocketAddress::parse("wss://" + server->getHost() + ":1986/v4"), {}, {});
    }
    /// What has come by the time that nothing is on its way.
    std::vector<WebSocketEvent> eventsOf(WebSocketConnection& socket) {
        while (!server->isSettled()) std::this_thread::yield();
        // Draining also discards older events, so a test that calls this before sending finds the
        // answer to its next message at index 0.
        std::vector<WebSocketEvent> events;
        while (auto event = socket.takeEvent()) events.push_back(std::move(*event));
        return events;
    }

    // Members are destroyed in reverse order, so the server goes before the folder it works in.
    TemporaryFolder folder;
    std::optional<LocalServer> server;
};

TEST_F(LocalServerTest, SendsItsSaveOnlyToAClientWhoseOwnIsMissingOrBehind) {
    EXPECT_EQ(storedSave(), nullptr);
    ask(envelope(Request::SavegameUpload, saveNamed("stored", 100)));
    // The stored save has time 100. A client with another hash gets it at 99.5, but not at 100 or
    // 100.5, and one with the same hash gets nothing even at time 1. The order matters:
    // clearSaveGame empties the store, so the last case, equal to the first, now yields null.
    const std::pair<Data, variant> cases[] = {
        {{}, "stored"},
        {{{"hash", "other"}, {"timestamp", 99.5}}, "stored"},
        {{{"hash", "other"}, {"timestamp", 100}}, nullptr},
        {{{"hash", "other"}, {"timestamp", 100.5}}, nullptr},
        {{{"hash", "stored"}, {"timestamp", 1}}, nullptr},
        {{{"clearSaveGame", true}}, nullptr},
        {{}, nullptr},
    };
    for (const auto& [data, expected] : cases) {
        EXPECT_EQ(ask(envelope(Request::SavegameDownload, data))["savegame"], expected);
    }
}

TEST_F(LocalServerTest, KeepsEachUsersNewestUploadAcrossARestart) {
    ask(envelope(Request::SavegameUpload, saveNamed("new", 1), 20.5));
    server.reset();
    start();
    // The request time decides, not the save's: 20.25 is before 20.5, so "late" loses although its
    // own time 2 is after 1. The fraction has to survive the restart, as a stored 20 would let it
    // win. The client is still told kOk.
    EXPECT_EQ(ask(envelope(Request::SavegameUpload, saveNamed("late", 2), 20.25))["status"], OrbStatus::kOk);
    // An upload without a save fails and must leave the stored one alone, though its time, 30, is
    // the newest so far.
    EXPECT_EQ(ask(envelope(Request::SavegameUpload, {}, 30))["status"], OrbStatus::kFailed);
    ask(envelope(Request::SavegameUpload, saveNamed("another user's", 3), 40, md5("another")));
    EXPECT_EQ(storedSave(), "new");
}

TEST_F(LocalServerTest, ASaveFromBeforeTheClockWasSetBackNeitherWinsNorKeepsUploadsOut) {
    const int now = static_cast<int>(OrbTime::currentTimeLocal());
    const int tomorrow = now + 24 * 60 * 60;
    ask(envelope(Request::SavegameUpload, saveNamed("before", tomorrow), tomorrow));
    EXPECT_EQ(storedSave(), "before");
    // The client's save is a day older than the stored one, yet it isn't overruled, because the
    // stored time lies in the future.
    EXPECT_EQ(ask(envelope(Request::SavegameDownload, {{"hash", "after"}, {"timestamp", now}}))["savegame"], nullptr);

    ask(envelope(Request::SavegameUpload, saveNamed("after", now), now));
    EXPECT_EQ(storedSave(), "after");
}

TEST_F(LocalServerTest, NamesEachUserTheSameBeforeAnsweringTheFirstCommunication) {
    // Returns the whole list of messages, where ask() keeps just the data of the first.
    const auto answersTo = [&](const std::string& udid) {
        Messages answers;
        server->visit([&](GameServer& game) {
            answers = game.answer(parseRequests(pack(envelope(Request::FirstCommunication, {}, 1, udid))).at(0));
        });
        return answers;
    };
    const Messages first = answersTo(kUdid);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0]["header"]["responseType"], static_cast<int>(OrbResponseType::Username));
    EXPECT_EQ(first[0]["data"]["status"], OrbStatus::kOk);
    EXPECT_THAT(first[0]["data"]["username"].get<std::string>(), testing::MatchesRegex("[0-9A-F]{4}-[0-9A-F]{4}"));
    EXPECT_EQ(first[1], makeResponse(OrbResponseType::FirstCommunication, "id"));

    server.reset();
    start();
    EXPECT_EQ(answersTo(kUdid)[0], first[0]);
    EXPECT_NE(answersTo(md5("another"))[0], first[0]);
    // Without a user id there is nobody to name, so the plain answer comes alone.
    EXPECT_EQ(answersTo(""), Messages{first[1]});
}

TEST_F(LocalServerTest, RefusesUsersThatWouldBePathsAndReportsAFailedWrite) {
    for (const char* udid : {"", "..", "../x", "/tmp/x", "a/b"}) {
        EXPECT_EQ(ask(envelope(Request::SavegameUpload, saveNamed("x", 1), 1, udid))["status"], OrbStatus::kFailed);
    }
    // The refused uploads must not even have created the folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path("store")));

    // A plain file where a folder is needed makes store/users impossible to create, so the write
    // fails for a valid user too.
    folder.write("store", "a file in the folder's place");
    EXPECT_EQ(ask(envelope(Request::SavegameUpload, saveNamed("x", 1)))["status"], OrbStatus::kFailed);
}

TEST_F(LocalServerTest, ServesDesignDataByNameAndContentByDigestAndNothingElse) {
    EXPECT_EQ(get("/data/places.json"), "[ ]");
    EXPECT_EQ(get("/mq/2.0/" + md5("chapter") + ".plist"), "chapter");
    EXPECT_EQ(get("/mq/2.0/" + md5("sun") + ".png"), "sun");
    // private.json lies beside the game folder, one step up from it. settings.json lies inside,
    // but must be reachable neither by name nor by the digest of its content, "keys". Art is found
    // by digest, so its plain name fails as well.
    for (const std::string& target : std::vector<std::string>{
             "/", "/data/settings.json", "/data/../private.json", "/data/%2e%2e/private.json", "/mq/../../private.json",
             "/mq/2.0/sun.png", "/mq/2.0/" + md5("keys") + ".json", "/mq/", "/v4"}) {
        EXPECT_EQ(get(target), "not found") << target;
    }
}

TEST_F(LocalServerTest, ASecondServerTakesAnotherAddressAndLoadedSettingsStillNameIt) {
    const LocalServer second({folder.path("game"), folder.path("store")});
    EXPECT_NE(second.getHost(), server->getHost());
    EXPECT_THAT(second.getHost(), testing::StartsWith("127."));

    // Setting other settings while servers run must not lead the client away: serverHost still
    // names the server started last, and get() still reaches a local one.
    AppSettings shipped;
    shipped.serverHost = "game.example";
    AppSettings::set(shipped);
    EXPECT_EQ(AppSettings::get().serverHost, second.getHost());
    EXPECT_EQ(get("/data/places.json"), "[ ]");
}

TEST_F(LocalServerTest, OutlivesMangledAndOversizedMessages) {
    const auto socket = dial();
    // A fixed seed repeats the same bytes on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (const int type : {100, 102, 104, 108, 109, 1201, 1202, 1203, 1204, 5}) {
        // A key shaped like a path and a list mixing a number with a string give the handlers
        // badly formed fields even before the bytes are damaged.
        const Data data{
            {"hashes", Data{{"../private", 1}}}, {"conversationId", 1}, {"conversationIds", Messages{1, "x"}}};
        const std::string bytes = pack(envelope(static_cast<Request>(type), data));
        // For each position, one message is cut off there, starting with an empty one, and another
        // has that single byte replaced.
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            socket->send(bytes.substr(0, at));
            socket->send(std::string(bytes).replace(at, 1, 1, static_cast<char>(random())));
        }
    }
    // Throws away whatever the damaged messages caused, so that the next event is the answer to
    // SessionEnd.
    eventsOf(*socket);
    socket->send(pack(envelope(Request::SessionEnd, {})));
    EXPECT_EQ(eventsOf(*socket).at(0).bytes, pack(makeResponse(OrbResponseType::SessionEnded, "id")));

    // One byte above the limit must bring something other than a message, and the server has to go
    // on serving files.
    socket->send(std::string(EngineWebSocket::kMaxMessageBytes + 1, 'x'));
    EXPECT_NE(eventsOf(*socket).at(0).kind, WebSocketEvent::Kind::Message);
    EXPECT_EQ(get("/data/places.json"), "[ ]");
}

TEST_F(LocalServerTest, StoresWhatAClosingGameSentLast) {
    const auto socket = dial();
    // Waits for the connection to settle first. After that nothing waits: the socket closes right
    // behind the five uploads, and the reset must still let the last of them be stored.
    eventsOf(*socket);
    for (int time = 1; time <= 5; ++time) {
        socket->send(pack(envelope(Request::SavegameUpload, saveNamed(std::to_string(time), time), time)));
    }
    socket->close();
    server.reset();
    start();
    EXPECT_EQ(storedSave(), "5");
}

}  // namespace
