#pragma once

#include <array>
#include <optional>

#include "core/app/Current.h"
#include "platform/base/AutoManagedPtr.h"

class EngineDictionary;
class OrbConnectionManager;
class OrbGame;
class OrbLoading;
class OrbNode;
class OrbSocial;

/// The game-server client as the rest of the game sees it: it starts and stops the session, and owns the request
/// services. What happens is told through backend/client/OrbNotifications.h. GL thread only.
///
///     orbManager = makeManaged<OrbManager>();
class OrbManager : public EngineRef, public Current<OrbManager> {
public:
    OrbManager();
    ~OrbManager() override;

    /// Begins a fresh session, with the caches of the player whose folders `AppPaths` names by now.
    void start(bool = false);
    /// Ends the session. A background task stays open until the connection has closed.
    void stop();
    bool isConnected() const;
    /// A reconnect is due, so there is no need to `start`.
    bool isReconnecting() const;

    /// Both take a request entry and say whether it was accepted. Only an established session can send.
    bool sendMessage(EngineDictionary* request);
    bool queueMessage(EngineDictionary* request);

    OrbGame* getGame() const { return game; }
    OrbSocial* getSocial() const { return social; }
    OrbLoading* getLoading() const { return loading; }
    OrbConnectionManager& getConnection() const { return *connection; }
    std::array<OrbNode*, 3> getNodes() const;

    /// The connection manager calls it at every close.
    void connectionStopped();

private:
    void endStopTask();

    AutoManagedPtr<OrbGame> game;
    AutoManagedPtr<OrbSocial> social;
    AutoManagedPtr<OrbLoading> loading;
    AutoManagedPtr<OrbConnectionManager> connection;
    std::optional<int> stopTask;
};
