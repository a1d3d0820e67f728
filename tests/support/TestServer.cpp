/*
 * Puts a scripted layer around a real LocalServer. The server passes each request and file target
 * to Script, which records it and applies the faults that the test has set. Delayed answers wait
 * in a queue ordered by due time, and the check that the player makes before each frame sends
 * those that are due. The test's thread and the server's both use Script, so its state is touched
 * only under its mutex.
 */
#include "support/TestServer.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "core/identity/OrbDataManager.h"
#include "desktop/java/DesktopJava.h"
#include "server/GameServer.h"
#include "support/StorageFailures.h"
#include "support/TestPaths.h"
#include "support/TestPlayer.h"

/// What the test's thread and the server's share.
struct TestServer::Script {
    struct FileFault {
        std::string part;
        int timesLeft;
        // Without a value the file counts as not found; otherwise these bytes take its place.
        std::optional<std::string> replacement;
    };
    // Kept in one struct so that `behave` can reset them all with one assignment. The late answers
    // and the records lie outside it and survive that.
    struct Faults {
        std::map<OrbRequestType, Answer> answers;
        std::vector<FileFault> files;
        bool isSilent = false;
        double delay = 0;
        /// The store's folder, while it is shut to the server.
        std::optional<std::string> shutStore;
    };

    // The lock is held for the whole call, even while a scripted answer runs. Such an answer must
    // not call methods of TestServer that take the same mutex, such as `requests`, or it would
    // deadlock.
    Messages answer(const ClientRequest& request, GameServer& game) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        if (faults.isSilent) return {};

        const auto scripted = faults.answers.find(request.type);
        Messages messages = scripted != faults.answers.end() ? scripted->second(request) : answerOnStore(request, game);
        if (faults.delay <= 0) return messages;
        // With the clock at 10 seconds and a delay of 2, a message falls due at 12. Messages with
        // equal times keep the order in which they were added.
        for (auto& message : messages) lateAnswers.emplace(Clock::get().steadySeconds() + faults.delay, message);
        return {};
    }

    // Reads the faults without locking, so the caller must hold the mutex.
    Messages answerOnStore(const ClientRequest& request, GameServer& game) const {
        if (!faults.shutStore) return game.answer(request);
        const std::string user = *faults.shutStore + request.header["udid"].get<std::string>();
        // There must be a folder to shut, even for a user who has none yet.
        std::filesystem::create_directories(user);
        const StorageFailures::FolderShutToThisThread shut(user);
        return game.answer(request);
    }

    // Spends one use of the first fault that matches and has uses left. After faults of 1 and 2
    // uses for the same part, the first file takes the former, the next two the latter, and the
    // fourth stays as it was.
    void reviseFile(const std::string& target, std::optional<std::string>& file) {
        const std::scoped_lock lock(mutex);
        fileRequests.push_back(target);
        for (FileFault& fault : faults.files) {
            if (fault.timesLeft <= 0 || target.find(fault.part) == std::string::npos) continue;
            --fault.timesLeft;
            file = fault.replacement;
            return;
        }
    }

    // Hands out one answer per call, the earliest first, and nothing while that one is not yet
    // due.
    std::optional<veskwire::variant> takeDueAnswer() {
        const std::scoped_lock lock(mutex);
        if (lateAnswers.empty() || lateAnswers.begin()->first > Clock::get().steadySeconds()) return std::nullopt;
        return std::move(lateAnswers.extract(lateAnswers.begin()).mapped());
    }

    std::mutex mutex;
    Faults faults;
    std::multimap<double, veskwire::variant> lateAnswers;
    std::vector<ClientRequest> requests;
    std::vector<std::string> fileRequests;
};

TestServer::TestServer(TestPlayer& player, const std::string& keptStore)
    : storeFolder(keptStore), script(std::make_shared<Script>()) {
    server = std::make_unique<LocalServer>(LocalServer::Setup{
        .contentFolder = TestPaths::content(),
        .storeFolder = storeFolder.path(),
        .unshippedFolder = TestPaths::serverContent(),
        .answer = std::bind_front(&Script::answer, script.get()),
        .reviseFile = std::bind_front(&Script::reviseFile, script.get()),
    });
    // The player may keep this check longer than the server lives. The weak pointer has then
    // expired, and the check returns before it touches `this`. Due answers go out before the
    // server is asked whether it is settled, so that they too can hold the frame back.
    player.holdTimeWhile("the messages and downloads of the server", [this, &player, lifetime = std::weak_ptr(script)] {
        if (lifetime.expired()) return false;
        sendDueAnswers();
        return !server->isSettled() || player.phone().java().isDownloading();
    });
}

// Members go in reverse order, so the server ends before the script to which its callbacks hold a
// plain pointer.
TestServer::~TestServer() = default;

// The mutex is free again by the time each message is sent.
void TestServer::sendDueAnswers() {
    while (const auto message = script->takeDueAnswer()) server->send(*message);
}

std::vector<ClientRequest> TestServer::requests() const {
    const std::scoped_lock lock(script->mutex);
    return script->requests;
}

std::vector<ClientRequest> TestServer::requests(OrbRequestType type) const {
    const std::scoped_lock lock(script->mutex);
    std::vector<ClientRequest> matches;
    for (const ClientRequest& request : script->requests) {
        if (request.type == type) matches.push_back(request);
    }
    return matches;
}

std::vector<std::string> TestServer::fileRequests() const {
    const std::scoped_lock lock(script->mutex);
    return script->fileRequests;
}

void TestServer::forgetRequests() {
    const std::scoped_lock lock(script->mutex);
    script->requests.clear();
    script->fileRequests.clear();
}

SaveStore TestServer::store() const {
    return SaveStore::open(storeFolder.path(), OrbDataManager::getUdid()).value();
}

// Replaces an earlier answer for the same type.
void TestServer::answer(OrbRequestType type, Answer answer) {
    const std::scoped_lock lock(script->mutex);
    script->faults.answers[type] = std::move(answer);
}

void TestServer::answerWith(OrbRequestType type, OrbResponseType responseType, veskwire::variant::object data) {
    // The data is copied into the answer, which serves any number of requests, each under its own
    // id.
    answer(type, [=](const ClientRequest& request) { return Messages{makeResponse(responseType, request.id, data)}; });
}

void TestServer::ignore(OrbRequestType type) {
    answer(type, [](const ClientRequest&) { return Messages{}; });
}

void TestServer::beSilent() {
    const std::scoped_lock lock(script->mutex);
    script->faults.isSilent = true;
}

void TestServer::beLate(double seconds) {
    const std::scoped_lock lock(script->mutex);
    script->faults.delay = seconds;
}

void TestServer::loseFiles(std::string part, int times) {
    const std::scoped_lock lock(script->mutex);
    script->faults.files.push_back({std::move(part), times, std::nullopt});
}

void TestServer::damageFiles(std::string part, int times) {
    const std::scoped_lock lock(script->mutex);
    script->faults.files.push_back({std::move(part), times, "damaged on the way"});
}

void TestServer::shutStore() {
    const std::scoped_lock lock(script->mutex);
    script->faults.shutStore = storeFolder.path();
}

void TestServer::behave() {
    server->setReachable(true);
    const std::scoped_lock lock(script->mutex);
    script->faults = {};
}

void TestServer::publishDesignData(const std::string& name, const std::string& json) {
    server->visit([&](GameServer& game) { game.getContent().publishDesignData(name, json); });
}
