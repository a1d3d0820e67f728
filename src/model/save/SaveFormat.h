#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/save/SaveGameController.h"
#include "platform/files/FileAccess.h"

/// What the source files of `SaveGameController` share about the files and records of docs/saves.md.
namespace SaveFormat {

/// In the player's folder.
inline constexpr const char* kFirstCopy = "game_1.sav";
inline constexpr const char* kSecondCopy = "game_2.sav";
inline constexpr const char* kHashesFile = "saveHashes";
/// Follows the uploaded digest in the digests' file while no answer has said that its upload arrived. Earlier releases
/// take the two for a digest that nothing was uploaded under, and so upload again.
inline constexpr char kUnansweredMark = '?';
inline constexpr const char* kChapterSavesFolder = "ChapterSaves/";
inline constexpr const char* kSetAsideFolder = "SetAside/";
/// The latest copy of each file that could not be read when another save was written in its place.
inline constexpr const char* kReplacedCopiesFolder = "SetAside/Replaced/";
/// The latest save from the server that could not be read, as it came.
inline constexpr const char* kUnreadableServerCopy = "SetAside/Replaced/server.sav";
/// In a folder of saves that were set aside for a new game: the server's chapter saves, as they came.
inline constexpr const char* kServerChapterSavesFolder = "ServerChapterSaves/";

/// The members of the JSON's root.
inline constexpr const char* kGameStateKey = "GameState";
inline constexpr const char* kChapterSaveStateKey = "ChapterSaveState";

/// Empty, and so neither readable nor writable, while no player is known.
std::string pathInPlayerFolder(std::string_view name);

/// The time of a record that is made now.
double newRecordTime();
std::string joinRecord(const SavegameInfo& save);
/// Enciphers the record and replaces the file, whole or not at all.
[[nodiscard]] bool writeRecord(const std::string& path, const SavegameInfo& save);
/// The same under the given key, saying why it failed. The file carries the time at which the record was made, however
/// late it is written.
[[nodiscard]] WriteOutcome writeRecord(const std::string& path, const SavegameInfo& save, const std::string& key);

/// How a copy of the main save reaches the disk once its bytes are made: `writeFileSafelyTellingWhy`, unless a test
/// has put a write of its own in its place, to plant a fault in the copy's write that the kills must find. The game
/// never replaces it. Set before the first save; called by the worker that writes the copies.
using CopyWrite =
    std::function<WriteOutcome(const std::string& path, std::string_view bytes, std::optional<double> editTime)>;
/// An empty one puts the game's own back.
void replaceCopyWrite(CopyWrite write);

/// Told of each save that the game sets out to write over its copies, at the moment that it sets out, so that a test
/// can hold the disk to what the game meant to keep, whatever the steps below make of it. None unless a test has set
/// one; the game never sets it. Set before the first save; called on the thread that saves.
using SaveSetOut = std::function<void(const SavegameInfo& save)>;
void watchSavesSetOut(SaveSetOut watch);
void tellSaveSetOut(const SavegameInfo& save);

/// Told of each save that the game set out to write, once its writer is through with it: its copy renamed into place
/// and synced, and the digests' file after it, or the write failed. None unless a test has set one; the game never
/// sets it. Set before the first save; called by whichever thread makes the writer's last write of the save.
void watchSavesThrough(SaveSetOut watch);
bool isWatchingSavesThrough();
void tellSaveThrough(const SavegameInfo& save);

/// Makes the root's member the decoder's current value, provided that it is an object.
bool enterRootObject(Decoder& decoder, const char* key);

}  // namespace SaveFormat
