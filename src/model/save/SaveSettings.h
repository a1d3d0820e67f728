#pragma once

/// Flags about the save that are kept in the settings store.
namespace SaveSettings {

/// The player has asked for a new game: the next loading has the server clear its save.
inline constexpr const char* kForceNewKey = "kUserDefaultSaveForceNew";
/// Cleared whenever the server's save has been loaded.
inline constexpr const char* kUsernameChangedKey = "usernameChanged";

}  // namespace SaveSettings
