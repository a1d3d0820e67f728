#pragma once

#include <set>
#include <string>
#include <vector>

#include "model/host/Pluggable.h"

/// The A/B test that the server has put the player in.
struct ABTestAssignment {
    std::string id;
    std::string name;
    std::string group;
    bool isActive = false;
};

/// Everything the model asks of the game server and the downloads. By default there is no server, and every request
/// is refused. GL thread only, except where noted.
class ModelServer : public Pluggable<ModelServer> {
public:
    /// True when the request was accepted for sending. A refused save is offered again by a later one.
    virtual bool sendSavegame(const std::string& /*payload*/, const std::string& /*digest*/,
                              const std::string& /*reason*/, double /*time*/) {
        return false;
    }
    virtual void sendConversationSavegame(const std::string& /*payload*/, const std::string& /*digest*/,
                                          int /*conversationId*/, double /*time*/) {}
    /// Must end in `SaveGameController::onServerChapterStateReceived`, also when the request is refused or times out,
    /// and never inside this call.
    virtual void requestConversationSave(int conversationId);
    virtual void requestConversationsSavesDeletion(const std::vector<int>& /*conversationIds*/) {}

    virtual void downloadVerificationRequiredErrors(const std::set<int>& /*missingIds*/) {}
    /// Forgets the downloads list, so that the next load reads it again.
    virtual void unloadDownloadsProfile() {}

    /// Also asked by the worker that decodes a save.
    virtual ABTestAssignment getABTest() { return {}; }
};
