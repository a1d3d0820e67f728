#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/AutoManagedPtr.h"

class EngineArray;
class EngineDictionary;
enum class OrbRequestType;

/// Who this installation is for the game server, and what the server has said about it. GL thread only.
/// The connection manager fills the public fields from the server's answers.
class OrbDataManager {
public:
    static constexpr int kAndroidPlatform = 1;
    /// The `debugLevel` that selects the development server.
    static constexpr int kDevelopmentLevel = 2;

    OrbDataManager() = delete;

    static const std::string& getUdid() { return udid; }
    /// Also stores the id and asks the device for its own again.
    static void setUdid(const std::string& id);
    static void clearUdid() { udid.clear(); }
    static const std::string& getDeviceId() { return deviceId; }
    static const std::string& getUsername() { return username; }
    static std::string getFacebookId() { return {}; }
    static const std::string& getLatestVersion() { return latestVersion; }

    /// These two outlast the run.
    static std::string getCountryCode();
    static void setCountryCode(const std::string& code);
    static std::string getLanguage();
    static void setLanguage(const std::string& code);

    static bool isBlacklisted() { return blacklisted; }
    static void setBlacklisted(bool value) { blacklisted = value; }
    static const std::string& getBlacklistReason() { return blacklistReason; }
    static void setBlacklistReason(const std::string& reason) { blacklistReason = reason; }

    /// The digest and server time of the chapter save that the server holds; empty and 0 when it has none.
    static std::pair<std::string, double> getChapterSaveStateUploadedHashAndTimestamp(int conversationId);
    static void removeChapterSaveStateTableConversations(const std::vector<int>& conversationIds);

    // What goes to the server (docs/protocol.md). Each result is new and autoreleased.
    static EngineDictionary* createHeader();
    /// A whole bare message: a queue connect or a ping.
    static EngineDictionary* createCommunicationHeader(OrbRequestType type);
    /// One request entry. A negative timestamp means now, in server time.
    static EngineDictionary* createMessageRequest(OrbRequestType type, const std::string& requestId,
                                                  double timestamp = -1);
    static EngineDictionary* wrapMessage(EngineDictionary* request);
    static EngineDictionary* wrapMessage(EngineArray* requests);
    /// Empty when the device gives no UUID.
    static std::string generateRequestIdentifier();

    /// Forgets what the end of the process would, for a host that launches the game more than once.
    static void reset();

    static std::string username;
    static std::string connectionIdentifier;
    static std::string latestVersion;
    /// Names the folder that content is downloaded from.
    static std::string workerVersion;
    /// One dictionary for each uploaded chapter save, as the server sent it; null until then.
    static AutoManagedPtr<EngineArray> chapterSaveStateTable;
    static int platform;
    static int debugLevel;

private:
    static std::string udid;
    static std::string deviceId;
    static std::string countryCode;
    static std::string languageCode;
    static bool blacklisted;
    static std::string blacklistReason;
};
