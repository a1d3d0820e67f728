#pragma once

/// The numbers that the game and its server agree on. docs/protocol.md tells what each message holds.

#include <cstddef>

inline constexpr int kOrbPort = 1986;
inline constexpr const char* kOrbPath = "/v4";
/// A server message comes in chunks; the first that is shorter than this ends it.
inline constexpr std::size_t kOrbChunkBytes = 65'536;

enum class OrbMessageType {
    /// A bare message of the client, with no envelope.
    Communication = 1,
    Envelope = 2,
    Push = 3,
    Response = 4,
};

enum class OrbRequestType {
    SessionInit = 100,
    FirstCommunication = 101,
    Profiles = 102,
    SavegameDownload = 104,
    SavegameUpload = 108,
    LanguageChanged = 109,
    SessionEnd = 110,
    UpdateIdsForSaveGame = 226,
    Installations = 232,
    PushToken = 270,
    FirstQueueConnect = 300,
    SecondQueueConnect = 301,
    Ping = 310,
    /// Nothing sends it any more, but cache files may hold it.
    QueuedReport = 1100,
    ConversationSaveUpload = 1201,
    ConversationSavesTable = 1202,
    ConversationSaveDownload = 1203,
    ConversationSavesDeletion = 1204,
    MissingDownloads = 1210,
    DismissedDownloads = 1211,
    RequiredDownloads = 1212,
};

/// Only those that the client acts on. They are not the numbers of the requests that they answer.
enum class OrbResponseType {
    ServerTime = 100,
    SessionStarted = 101,
    FirstCommunication = 102,
    CountryCode = 107,
    Language = 109,
    SessionEnded = 111,
    Username = 201,
    RestoreSaveGame = 226,
    Savegame = 250,
    Profiles = 251,
    ABTests = 271,
    LastPlayed = 272,
    /// Kept for later while a session opens or closes, though nothing asked for it.
    Unsolicited = 284,
    Acknowledged = 300,
    OtherDevice = 601,
    ClientDropped = 701,
    Error = 999,
    ConversationSavesTable = 1202,
    ConversationSave = 1203,
};

/// Values of an answer's "status".
namespace OrbStatus {

inline constexpr int kOk = 0;
/// Any status without a meaning of its own is a failure; this is the one that the local server uses.
inline constexpr int kFailed = 1;
inline constexpr int kVersionRefused = 2;
inline constexpr int kMissing = 4;
/// Made up by the client.
inline constexpr int kTimedOut = 6;
inline constexpr int kUsernameChanged = 112;
inline constexpr int kVersionOutdated = 115;
inline constexpr int kBlocked = 123;

}  // namespace OrbStatus
