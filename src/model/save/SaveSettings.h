#pragma once

/// Flags about the save that are kept in the settings store.
namespace SaveSettings {

/// The player has asked for a new game: the next loading has the server clear its save.
inline constexpr const char* kForceNewKey = "kUserDefaultSaveForceNew";
/// Cleared whenever the server's save has been loaded.
inline constexpr const char* kUsernameChangedKey = "usernameChanged";
/// A save that could not be read has been set aside, and the new game that takes its place is not written yet: the
/// player is still to be told of it, also after a kill.
inline constexpr const char* kUnreadableSaveReplacedKey = "unreadableSaveReplaced";
/// The folder into which a new game that no game has yet gone on from sets aside what it takes the place of.
inline constexpr const char* kNewGameRescueKey = "newGameRescueFolder";

}  // namespace SaveSettings
