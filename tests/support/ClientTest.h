/*
 * Gives a test a client and a server that talk within one process, with the game's state beside
 * them and a clock moved by the player. A test usually begins with connect or connectAfresh, sends
 * requests through the client, and then reads what reached the server or what the client wrote to
 * its folder.
 */
#pragma once

#include "backend/BackendModelServer.h"
#include "backend/client/OrbCacheManager.h"
#include "backend/client/OrbConnectionManager.h"
#include "backend/client/OrbManager.h"
#include "backend/client/OrbNotifications.h"
#include "backend/requests/OrbGame.h"
#include "backend/requests/OrbLoading.h"
#include "core/app/AppPaths.h"
#include "core/app/BackgroundTaskController.h"
#include "core/identity/OrbDataManager.h"
#include "core/time/OrbTime.h"
#include "platform/base/EngineDictionary.h"
#include "platform/files/FileAccess.h"
#include "support/EngineTest.h"
#include "support/FrameThreads.h"
#include "support/GameStateTest.h"
#include "support/NotificationLog.h"
#include "support/TestServer.h"

using Request = OrbRequestType;
using Response = OrbResponseType;
using State = OrbConnectionManager::State;
using Data = veskwire::variant::object;
using testing::ElementsAre;
using testing::IsEmpty;

/// The real client and the real server over a real socket, with the sample's saved state and no application.
class ClientTest : public EngineTest {
protected:
    // The members are already built when this body runs, the client included, but the client is
    // started only by connect. The model server and the folder are thus in place before it goes to
    // work.
    ClientTest() {
        ModelServer::install(&modelServer);
        createDirectories(AppPaths::get().orbPath);
    }
    ~ClientTest() override {
        // The time offset and the identity data are static and would otherwise carry over into the
        // next test.
        OrbTime::timeOffset = 0;
        OrbDataManager::reset();
    }

    OrbConnectionManager& connection() const { return orb->getConnection(); }
    float waitForState(State state, float patience = 5) {
        return player.waitUntil([&] { return connection().getState() == state; }, patience);
    }
    void connect() {
        orb->start();
        waitForState(State::Established);
        player.wait(1);
    }
    void connectAfresh() {
        connect();
        // Drops the requests made while connecting, so that requestTypes lists only what the test
        // itself causes.
        server.forgetRequests();
    }
    /// As when the process is killed and started again.
    void replaceClient() {
        // The old client is destroyed before the new one is made. With the assignment alone, the
        // new one would be built while the old was still alive.
        orb.reset();
        orb = makeManaged<OrbManager>();
    }

    std::string send(Request type) const { return OrbGame::get()->sendRequest(type, nullptr); }
    std::vector<int> requestTypes() const {
        std::vector<int> types;
        for (const ClientRequest& request : server.requests()) types.push_back(static_cast<int>(request.type));
        return types;
    }
    static std::string orbFile(const std::string& name) {
        // A missing file reads as empty text, so the two cannot be told apart here.
        return readWholeFile(AppPaths::get().orbPath + name).value_or("");
    }

    FrameThreads threads{1};
    BackgroundTaskController tasks;
    BackendModelServer modelServer;
    SampleGame game;
    TestServer server{player};
    // Declared after the threads, tasks, game and server, so it is built after them and destroyed
    // before them.
    AutoManagedPtr<OrbManager> orb = makeManaged<OrbManager>();
    NotificationLog losses{kNotificationConnectionLost};
};
