#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/files/FileAccess.h"

/// Keeps what a save is about to take the place of, unharmed, under the player's "SetAside/" (docs/saves.md), where it
/// may still be rescued by hand. Run by whichever thread holds the copies: the GL thread, or the worker that writes
/// them. Each outcome is `Written` once nothing stands in the way; otherwise what was to move is still in its place.
namespace SetAside {

/// A copy of the main save that can be read, and the whole digest of the game that it holds, the count of starts and
/// all, so that only a game that is kept to the letter is no loss.
struct HeldCopy {
    std::string path;
    std::string digest;
    /// The digest without the count of starts, as a save that took the game over keeps it.
    std::string game;
};

/// How many rescues are kept: a new one drops the oldest beyond these.
inline constexpr int kKeptRescues = 10;

/// What cannot even be looked at may still hold a save.
bool mayHoldAnything(const std::string& path);
/// True for a missing path, and for a folder that holds no file, however deep, which is no rescue and is taken again.
bool holdsNoFile(const std::string& path);
/// The folder under the folder's "SetAside/" into which a new game's set-aside moves the names: the one that its last
/// try began, as long as no game has gone on since and none of the names would take the place of what is there, or
/// else the first that holds no file. It is remembered, also after a kill, until `closeNewGameRescue`.
std::string newGameRescueFolder(const std::string& folder, std::span<const char* const> names);
/// A game goes on, so the next new game's set-aside begins a rescue of its own.
void closeNewGameRescue();
/// Removes the folder when it holds no file, so that a try that kept nothing leaves no empty one.
void removeIfHoldingNoFile(const std::string& shelter);
/// Moves what may lie at folder + name, unharmed, to shelter + name.
WriteOutcome moveAside(const std::string& folder, const std::string& name, const std::string& shelter);

/// Moves a copy that cannot be read to "SetAside/Replaced/", which keeps only the latest of each name, so that a copy
/// that keeps failing cannot fill the disk.
WriteOutcome setUnreadableCopyAside(const std::string& path);
/// Moves the copies, the newer first, together, into a rescue of their own in the folder: a new
/// "SetAside/Replaced/N/", which no later one goes over. Nothing moves where the newer copy's game is among those that
/// the replacing save was taken over from. A copy is left out where its game is the replacing one's, or one that a
/// rescue holds already.
WriteOutcome rescueCopies(const std::string& folder, const std::vector<HeldCopy>& copies,
                          const std::string& replacingDigest, const std::vector<std::string>& takenOver);
/// Settles what a set-aside that was cut off between its renames left beside its target.
void tidy(const std::string& folder);

}  // namespace SetAside
