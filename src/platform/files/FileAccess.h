#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files by their real path, with no search paths involved. Any thread.

/// The one way to write a file: to a temporary file beside it, flushed to the disk, then renamed over it. After a
/// failure or a crash the old contents are still there. The folder must exist. The file carries the time of `Clock`.
[[nodiscard]] bool writeFileSafely(const std::string& path, std::string_view bytes);
/// Removes, in the folder and those below it, the temporary files of writes whose process ended before renaming them,
/// such as one that was killed. Those of running processes stay.
void removeAbandonedWrites(const std::string& folder);

/// Nothing for a missing or unreadable file, and for a folder.
std::optional<std::string> readWholeFile(const std::string& path);

bool isRegularFile(const std::string& path);
bool isDirectory(const std::string& path);
/// Makes the folder and those above it; true when it exists afterwards.
bool createDirectories(const std::string& path);

/// The path with exactly the "/" at its end that joining needs; the empty path stays empty.
std::string withTrailingSlash(std::string_view path);
/// Everything up to and including the last "/".
std::string_view directoryOf(std::string_view path);
