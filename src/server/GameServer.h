#pragma once

#include <optional>
#include <string>

#include "server/ContentHost.h"
#include "server/Messages.h"
#include "server/SaveStore.h"

/// Answers the game's requests as docs/protocol.md says. It keeps no sessions: the header of each request names its
/// user. One thread at a time.
class GameServer {
public:
    /// `contentAddress` is where `content` can be reached.
    GameServer(std::string storeFolder, ContentHost content, std::string contentAddress);

    Messages answer(const ClientRequest& request);

    ContentHost& getContent() { return content; }
    std::optional<SaveStore> storeOf(const std::string& udid) const { return SaveStore::open(storeFolder, udid); }

private:
    using Data = veskwire::variant::object;

    Messages startSession(const ClientRequest& request);
    Messages firstCommunication(const ClientRequest& request);
    Data compareDesignData(const ClientRequest& request) const;
    /// A request that names no proper user fails without reaching `act`.
    Data withStore(const ClientRequest& request, Data (*act)(const SaveStore&, const ClientRequest&)) const;

    const std::string storeFolder;
    ContentHost content;
    const std::string contentAddress;
    int sessionCount = 0;
};
