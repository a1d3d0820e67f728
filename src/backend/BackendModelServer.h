#pragma once

#include "model/host/ModelServer.h"

/// Answers the model's calls with the client, the A/B tests and the downloads list that are current at that moment.
/// The application plugs one in with `ModelServer::install`.
class BackendModelServer : public ModelServer {
public:
    bool sendSavegame(const std::string& payload, const std::string& digest, const std::string& reason,
                      double time) override;
    void sendConversationSavegame(const std::string& payload, const std::string& digest, int conversationId,
                                  double time) override;
    void requestConversationSave(int conversationId) override;
    void requestConversationsSavesDeletion(const std::vector<int>& conversationIds) override;
    void downloadVerificationRequiredErrors(const std::set<int>& missingIds) override;
    void unloadDownloadsProfile() override;
    ABTestAssignment getABTest() override;
};
