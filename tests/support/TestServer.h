#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/LocalServer.h"
#include "server/SaveStore.h"
#include "support/TemporaryFolder.h"

class TestPlayer;

/// The real local server over the packed sample, for a test to watch and to spoil. The player's time stands still
/// while a message or a download is on its way, so the network takes none of it. It outlasts a restart of the phone.
///
///     TestServer server{player};
///     server.ignore(OrbRequestType::Profiles);
///     ...
///     EXPECT_EQ(server.count(OrbRequestType::Profiles), 2);
class TestServer {
public:
    /// Runs on the server's thread.
    using Answer = std::function<Messages(const ClientRequest&)>;

    /// Without a store folder, the players' saves go when the server does.
    explicit TestServer(TestPlayer& player, const std::string& keptStore = {});
    ~TestServer();

    /// For its host, and to send or cut: `local().send(makePush(OrbResponseType::OtherDevice))`.
    LocalServer& local() { return *server; }

    // Watching. Requests count even when they were ignored.

    std::vector<ClientRequest> requests() const;
    std::vector<ClientRequest> requests(OrbRequestType type) const;
    int count(OrbRequestType type) const { return static_cast<int>(requests(type).size()); }
    /// The targets of all GET requests, such as "/data/parameters.json".
    std::vector<std::string> fileRequests() const;
    void forgetRequests();
    /// What the server keeps for the user that `OrbDataManager` names. It can be changed too.
    SaveStore store() const;

    // Spoiling. Each holds until `behave`.

    /// The real server never sees these requests.
    void answer(OrbRequestType type, Answer answer);
    void answerWith(OrbRequestType type, OrbResponseType responseType, veskwire::variant::object data = {});
    void ignore(OrbRequestType type);
    /// Accepts sockets, and ignores every request.
    void beSilent();
    /// Acts on each request at once, and answers after this much of the game's time.
    void beLate(double seconds);
    /// Drops every connection, downloads too, and accepts no new one.
    void goAway() { server->setReachable(false); }
    /// The next `times` files whose target holds `part` are not found, or arrive with other bytes.
    void loseFiles(std::string part, int times);
    void damageFiles(std::string part, int times);
    /// The players' saves can be read and no longer written, while every connection stays up, so that the server
    /// answers each upload as a write that failed.
    void shutStore();
    /// Back to a reachable, prompt and honest server. Late answers still come at their time.
    void behave();

    /// Offers this text as an update of a kind of record, "parameters" or "downloads".
    void publishDesignData(const std::string& name, const std::string& json);

private:
    struct Script;

    void sendDueAnswers();

    TemporaryFolder storeFolder;
    std::shared_ptr<Script> script;
    std::unique_ptr<LocalServer> server;
};
