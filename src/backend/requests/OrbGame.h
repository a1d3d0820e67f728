#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "backend/requests/OrbNode.h"

/// The requests of the save pipeline and the reports of the download checks. Outside an established session they are
/// refused. GL thread only.
class OrbGame : public OrbNode {
public:
    /// Null while there is no `OrbManager`.
    static OrbGame* get();

    /// Says whether the upload was accepted. If it then fails to reach the server, the save controller is told.
    bool sendSavegame(const std::string& savegame, const std::string& hash, const std::string& type, double timestamp);
    void sendConversationSavegame(const std::string& savegame, const std::string& hash, int conversationId,
                                  double timestamp);
    void requestConversationsSavesTable();
    /// The save controller always hears back, in a later frame: of the chapter save, or of a failure.
    void requestConversationSave(int conversationId);
    void requestConversationsSavesDeletion(const std::vector<int>& ids);

    void downloadVerificationFailed(const std::unordered_set<int>& ids);
    void downloadVerificationDismissedErrors(const std::set<std::string>& ids);
    void downloadVerificationRequiredErrors(const std::unordered_set<int>& ids);

    void requestAnswered(const OrbResponse& response, bool inSession) override;
    void requestTimedOut(const std::string& requestId) override;
    void requestsAbandoned(Abandoned reason) override;

private:
    struct Upload {
        std::string requestId;
        std::string digest;
    };

    bool isAwaitedUpload(const std::string& requestId) const;
    void finishUpload(bool hasArrived);
    void reportFailureLater(int conversationId);
    void reportFailures(float);

    /// Only the latest counts, since it replaces those before it.
    std::optional<Upload> awaitedUpload;
    /// Conversation ids by request id.
    std::map<std::string, int> awaitedChapters;
    std::vector<int> failedChapters;
};
