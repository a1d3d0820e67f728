#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Whole files by their real path, with no search paths involved. Any thread.

/// The one way to write a file: to a temporary file beside it, flushed to the disk, then renamed over it. After a
/// failure or a crash the old contents are still there. The folder must exist. The file carries the time of `Clock`.
[[nodiscard]] bool writeFileSafely(const std::string& path, std::string_view bytes);
/// The same write, the file carrying the given time (seconds since the epoch) instead.
[[nodiscard]] bool writeFileSafely(const std::string& path, std::string_view bytes, double editTime);
/// How a write ended, in the terms in which a player could set a failure right.
enum class WriteOutcome { Written, NoRoom, NoPermission, Failed };
/// The outcome of a write, or of a step towards one, that failed with this `errno`.
WriteOutcome writeOutcomeOf(int error);
/// The same write, saying why it failed; the file carries the given time, if any, else that of `Clock`.
[[nodiscard]] WriteOutcome writeFileSafelyTellingWhy(const std::string& path, std::string_view bytes,
                                                     std::optional<double> editTime = {});
/// The same write but for the wait for the disk, which the frame cannot afford: once it returns the new contents are
/// in place, and outlive the process being killed at any moment, but only `flushToDisk`, which any thread may call
/// afterwards, makes them outlast a loss of power.
[[nodiscard]] bool writeFileLeavingFlush(const std::string& path, std::string_view bytes);
void flushToDisk(const std::string& path);
/// Removes, in the folder and those below it, the temporary files of writes whose process ended before renaming them,
/// such as one that was killed. Those of running processes stay.
void removeAbandonedWrites(const std::string& folder);

/// Nothing for a missing or unreadable file, and for a folder.
std::optional<std::string> readWholeFile(const std::string& path);

/// What any change to a file's bytes changes too: which file it is, its size and the kernel's times of its last
/// changes. The change time cannot be set from outside, so a stamp that is settled stands for the same bytes.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    /// Whether the change time lies far enough in the past that a later change must give another one, whatever the
    /// file system's clock granularity.
    bool settled = false;

    bool sameFileAs(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size && modifiedNs == other.modifiedNs &&
               changedNs == other.changedNs;
    }
};
/// Nothing for a missing file and for anything but a regular file.
std::optional<FileStamp> stampOf(const std::string& path);

bool isRegularFile(const std::string& path);
bool isDirectory(const std::string& path);
/// Makes the folder and those above it; true when it exists afterwards.
bool createDirectories(const std::string& path);

/// The path with exactly the "/" at its end that joining needs; the empty path stays empty.
std::string withTrailingSlash(std::string_view path);
/// Everything up to and including the last "/".
std::string_view directoryOf(std::string_view path);
