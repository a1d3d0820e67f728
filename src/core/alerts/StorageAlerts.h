#pragma once

#include "core/alerts/NativeAlert.h"
#include "platform/files/FileAccess.h"

/// The alerts that tell the player why the device would not keep the game's files, in the terms in which they could
/// set it right. The texts are English, which is also their translation key. Any thread.
namespace StorageAlerts {

/// The player's progress could not be saved.
NativeAlert progressNotSaved(WriteOutcome why);
/// A chapter's file arrived but could not be stored, so the chapter cannot open.
NativeAlert chapterNotStored(WriteOutcome why);
/// A file that the game needs before it starts, its design data among them, arrived but could not be stored. Its one
/// button offers to try again.
NativeAlert updateNotStored(WriteOutcome why);
/// The game saved on the device could not be set aside, so a save from another one cannot take its place. The caller
/// gives its one button, "Try again", what it does.
NativeAlert deviceGameNotSetAside(WriteOutcome why);
/// The game saved on the device could not be read, and what is left of it could not be set aside, so no new game can
/// take its place. The caller gives its one button, "Try again", what it does.
NativeAlert unreadableGameNotSetAside(WriteOutcome why);

}  // namespace StorageAlerts
