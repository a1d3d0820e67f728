/*
 * Turns file names into full paths and remembers the hits. fullPathForFilename() asks foundPaths
 * first and then search(), which tries the search paths in order and the content folder last. One
 * mutex guards the folders, the list and the cache; resolveSearchPath() and search() do not take
 * it, so their callers must hold it. Search paths are stored as given and resolved at each use, so
 * relative ones follow a new content folder. A change to that folder or to the list empties the
 * cache, since another file may now come first.
 */
#include "platform/files/EngineFileUtils.h"

#include <algorithm>
#include <filesystem>

#include "platform/files/FileAccess.h"

namespace {

/// Full paths are resolved again by whoever is handed one, so they must be absolute to pass unchanged.
std::string absoluteFolder(std::string_view path) {
    // With an error code, absolute() reports failure by an empty path instead of throwing, and
    // withTrailingSlash() leaves that empty.
    std::error_code ignored;
    return withTrailingSlash(std::filesystem::absolute(path, ignored).string());
}

}  // namespace

EngineFileUtils& EngineFileUtils::get() {
    // Never destroyed: a worker may still look for a file while the process ends.
    static auto* const files = new EngineFileUtils;
    return *files;
}

void EngineFileUtils::setDefaultResourceRootPath(std::string_view path) {
    const std::lock_guard lock(mutex);
    resourceRoot = absoluteFolder(path);
    foundPaths.clear();
}

std::string EngineFileUtils::getDefaultResourceRootPath() const {
    const std::lock_guard lock(mutex);
    return resourceRoot;
}

// The cache stays, because search() does not consult this folder.
void EngineFileUtils::setWritablePath(std::string_view path) {
    const std::lock_guard lock(mutex);
    writablePath = absoluteFolder(path);
}

std::string EngineFileUtils::getWritablePath() const {
    const std::lock_guard lock(mutex);
    return writablePath;
}

void EngineFileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    const std::lock_guard lock(mutex);
    searchPaths.clear();
    for (const std::string& path : paths) searchPaths.push_back(withTrailingSlash(path));
    foundPaths.clear();
}

void EngineFileUtils::addSearchPath(std::string_view path, bool front) {
    const std::lock_guard lock(mutex);
    // Resolved forms are compared, so one folder is known under several spellings: with the
    // content folder "/data/", the paths "mods", "mods/" and "/data/mods" all become
    // "/data/mods/".
    const std::string added = resolveSearchPath(path);
    if (std::ranges::any_of(searchPaths, [&](const auto& listed) { return resolveSearchPath(listed) == added; }))
        return;
    searchPaths.insert(front ? searchPaths.begin() : searchPaths.end(), withTrailingSlash(path));
    foundPaths.clear();
}

void EngineFileUtils::removeSearchPath(std::string_view path) {
    const std::lock_guard lock(mutex);
    const std::string removed = resolveSearchPath(path);
    // setSearchPaths() does not filter duplicates, so more than one entry may match.
    std::erase_if(searchPaths, [&](const auto& listed) { return resolveSearchPath(listed) == removed; });
    foundPaths.clear();
}

std::vector<std::string> EngineFileUtils::getSearchPaths() const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> paths;
    paths.reserve(searchPaths.size());
    for (const std::string& listed : searchPaths) paths.push_back(resolveSearchPath(listed));
    return paths;
}

std::string EngineFileUtils::fullPathForFilename(std::string_view name) const {
    // An absolute name comes back without a look at the disk, which is why isFileExist() tests
    // such names itself.
    if (name.empty() || isAbsolutePath(name)) return std::string(name);

    const std::lock_guard lock(mutex);
    if (const auto found = foundPaths.find(name); found != foundPaths.end()) {
        // A remembered file may have been deleted since; its entry is then dropped and the search
        // starts afresh.
        if (isRegularFile(found->second)) return found->second;
        foundPaths.erase(found);
    }
    std::string path = search(name);
    // Misses are not remembered, so a file that appears later is found by the next call.
    if (!path.empty()) foundPaths.emplace(name, path);
    return path;
}

bool EngineFileUtils::isFileExist(std::string_view name) const {
    return isAbsolutePath(name) ? isRegularFile(std::string(name)) : !fullPathForFilename(name).empty();
}

std::optional<std::string> EngineFileUtils::readFile(std::string_view name) const {
    return readWholeFile(fullPathForFilename(name));
}

void EngineFileUtils::removeCachedEntry(std::string_view path) {
    const std::lock_guard lock(mutex);
    // Every name that could stand for the path is one of its tails.
    while (true) {
        // "/data/mods/a.png" is tried whole, then as "data/mods/a.png", "mods/a.png" and "a.png".
        // A tail may also be the name of a different file, and dropping that entry costs only
        // another search.
        if (const auto found = foundPaths.find(path); found != foundPaths.end()) foundPaths.erase(found);
        const std::size_t slash = path.find('/');
        if (slash == std::string_view::npos) return;
        path.remove_prefix(slash + 1);
    }
}

void EngineFileUtils::purgeCachedEntries() {
    const std::lock_guard lock(mutex);
    foundPaths.clear();
}

std::string EngineFileUtils::resolveSearchPath(std::string_view path) const {
    return isAbsolutePath(path) ? withTrailingSlash(path) : resourceRoot + withTrailingSlash(path);
}

std::string EngineFileUtils::search(std::string_view name) const {
    for (const std::string& folder : searchPaths) {
        std::string path = resolveSearchPath(folder);
        // The name is appended directly, which relies on the folder ending with a slash. A
        // directory of that name does not count as a hit.
        if (isRegularFile(path.append(name))) return path;
    }
    std::string path = resourceRoot;
    return isRegularFile(path.append(name)) ? path : std::string();
}
