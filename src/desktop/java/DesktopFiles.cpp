/*
 * Carries out file operations for the game, letting a change through only after `isWritable` has
 * resolved the path and compared it with the two folders. `copyItem` writes through `store`, and
 * `removeAllFilesInDirectory` removes through `removeFileOrDirectory`, so the checks there cover
 * them too. Reads start from the content folder and are not checked.
 */
#include "desktop/java/DesktopFiles.h"

#include <algorithm>
#include <filesystem>

#include "platform/files/FileAccess.h"

namespace fs = std::filesystem;

namespace {

/// Follows links and ".." as far as the path exists. Empty when that fails.
fs::path resolved(const fs::path& path) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(path, error);
    // A trailing slash leaves an empty last element, which `isWithin` would fail to match, so
    // "/saves/" becomes "/saves".
    return real.has_filename() ? real : real.parent_path();
}

bool isWithin(const fs::path& path, const fs::path& folder) {
    // Compares whole elements: /saves2 is not within /saves, but /saves itself is. An empty folder
    // would otherwise contain every path.
    return !folder.empty() && std::ranges::mismatch(folder, path).in1 == folder.end();
}

std::vector<fs::path> entriesOf(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> entries;
    // The entries are collected before the caller removes any, as a directory that changes during
    // the walk may or may not show the change.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        entries.push_back(entry->path());
    }
    return entries;
}

}  // namespace

DesktopFiles::DesktopFiles(const std::string& writableFolder, const std::string& contentFolder)
    : writableFolder(resolved(writableFolder)), contentFolder(resolved(contentFolder)) {}

bool DesktopFiles::isWritable(const std::string& path) const {
    // A relative path would otherwise be resolved against the working directory.
    if (!path.starts_with('/')) return false;
    const fs::path real = resolved(path);
    // One folder may lie in the other; the inner one decides.
    const bool isShipped = isWithin(real, contentFolder) && !isWithin(writableFolder, contentFolder);
    // With /g writable and /g/c shipped, /g/c/a is refused. With /g shipped and /g/s writable,
    // /g/s/a is allowed.
    return isWithin(real, writableFolder) && !isShipped;
}

bool DesktopFiles::createDirectory(const std::string& path) const {
    return isWritable(path) && createDirectories(path);
}

bool DesktopFiles::removeFileOrDirectory(const std::string& path) const {
    // Removing a folder that holds the shipped content would take the content along.
    if (!isWritable(path) || isWithin(contentFolder, resolved(path))) return false;
    std::error_code error;
    // On an error `remove_all` returns the largest count, not 0, so `error` must be tested too.
    return fs::remove_all(path, error) > 0 && !error;
}

bool DesktopFiles::removeAllFilesInDirectory(const std::string& path) const {
    if (!isWritable(path)) return false;
    std::error_code error;
    bool removedAll = true;
    for (const fs::path& entry : entriesOf(path, error)) {
        if (!removeFileOrDirectory(entry)) removedAll = false;
    }
    return removedAll && !error;
}

bool DesktopFiles::copyItem(const std::string& from, const std::string& to) const {
    // An absolute `from` replaces the content folder in this join.
    const std::optional<std::string> bytes = readWholeFile(fs::path(contentFolder) / from);
    return bytes && store(to, *bytes) == WriteOutcome::Written;
}

WriteOutcome DesktopFiles::store(const std::string& path, std::string_view bytes) const {
    if (!isWritable(path)) return WriteOutcome::NoPermission;
    std::error_code error;
    fs::create_directories(directoryOf(path), error);
    if (error) return writeOutcomeOf(error.value());
    return writeFileSafelyTellingWhy(path, bytes);
}

std::vector<std::string> DesktopFiles::getAllFilesInDirectory(const std::string& folder) const {
    std::error_code error;
    std::vector<std::string> names;
    for (const fs::path& entry : entriesOf(fs::path(contentFolder) / folder, error)) names.push_back(entry.filename());
    std::ranges::sort(names);
    return names;
}
