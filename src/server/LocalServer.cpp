/*
 * Joins a secure listener and a game server inside this process and points the app's settings at
 * them. A client's bytes arrive on the listener's thread, are parsed into requests and answered,
 * and the answers go back packed and cut into chunks. File requests go to the game server's
 * content. Sending, cutting and visiting are handed to the listener, which runs them on that same
 * thread.
 */
#include "server/LocalServer.h"

#include <chrono>
#include <thread>

#include "core/app/AppSettings.h"
#include "platform/files/FileAccess.h"
#include "platform/net/TrustedAuthorities.h"
#include "server/GameServer.h"
#include "server/SecureListener.h"

namespace {

constexpr std::chrono::seconds kLongestFarewell{2};
constexpr std::chrono::milliseconds kFarewellPoll{1};

ContentHost contentOf(const LocalServer::Setup& setup) {
    // A content folder "data" gives "data/../server".
    const std::string beside = withTrailingSlash(setup.contentFolder) + "../server";
    return {setup.contentFolder, setup.unshippedFolder.empty() ? beside : setup.unshippedFolder};
}

}  // namespace

LocalServer::LocalServer(Setup serverSetup) : setup(std::move(serverSetup)) {
    SecureListener::Handlers handlers{.webSocketPath = kOrbPath,
                                      .onMessage = [this](std::string_view bytes) { return answerMessage(bytes); },
                                      .onGet = [this](const std::string& target) { return serveFile(target); }};
    listener = std::make_unique<SecureListener>(kOrbPort, std::move(handlers));
    // The handlers use `game`, so it must exist before the listener starts, yet it needs the
    // address that the listener has found.
    game = std::make_unique<GameServer>(setup.storeFolder, contentOf(setup), getContentAddress());
    listener->start();

    // Trust comes before the redirect, so that a game sent here already accepts the certificate.
    TrustedAuthorities::add(listener->getCertificatePem());
    AppSettings::redirect(getHost(), getContentAddress());
}

LocalServer::~LocalServer() {
    // Traffic that does not settle within two seconds is given up, so closing cannot hang on it.
    // The members then go in reverse order: the listener, whose thread calls the handlers, before
    // the game they use.
    const auto deadline = std::chrono::steady_clock::now() + kLongestFarewell;
    while (!isSettled() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kFarewellPoll);

    AppSettings::redirect({}, {});
    TrustedAuthorities::remove(listener->getCertificatePem());
}

const std::string& LocalServer::getHost() const {
    return listener->getHost();
}

std::string LocalServer::getContentAddress() const {
    return "https://" + getHost() + ':' + std::to_string(kOrbPort);
}

WebSocketTraffic LocalServer::getTraffic() const {
    return listener->getTraffic();
}

bool LocalServer::isSettled() const {
    const WebSocketTraffic clients = WebSocketTraffic::ofClients();
    return clients.isSettledWith(getTraffic());
}

void LocalServer::send(const veskwire::variant& message) {
    listener->broadcast(cutIntoChunks(pack(message)));
}

void LocalServer::sendChunk(std::string bytes) {
    listener->broadcast({std::move(bytes)});
}

void LocalServer::cutConnections() {
    listener->cutConnections();
}

void LocalServer::setReachable(bool reachable) {
    listener->setReachable(reachable);
}

// Not for use inside a handler: the server's thread would wait for work that only it can run.
void LocalServer::visit(const std::function<void(GameServer&)>& work) {
    listener->run([&] { work(*game); });
}

std::vector<std::string> LocalServer::answerMessage(std::string_view bytes) {
    std::vector<std::string> chunks;
    for (const ClientRequest& request : parseRequests(bytes)) {
        // The chunks of one message stay together, and messages follow the order of their
        // requests.
        for (const veskwire::variant& message : setup.answer ? setup.answer(request, *game) : game->answer(request)) {
            std::ranges::move(cutIntoChunks(pack(message)), std::back_inserter(chunks));
        }
    }
    return chunks;
}

std::optional<std::string> LocalServer::serveFile(const std::string& target) {
    std::optional<std::string> file = game->getContent().getFile(target);
    // This is called for a file that was not found too, so it can supply one.
    if (setup.reviseFile) setup.reviseFile(target, file);
    return file;
}
