#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds the game's files by name: in the search paths in their order, then in the content folder.
/// It also knows the folder that the game may write to. Any thread.
class EngineFileUtils {
public:
    static EngineFileUtils& get();

    /// The content folder, which relative search paths start from. Both folders end with "/".
    void setDefaultResourceRootPath(std::string_view path);
    std::string getDefaultResourceRootPath() const;
    void setWritablePath(std::string_view path);
    std::string getWritablePath() const;

    void setSearchPaths(const std::vector<std::string>& paths);
    /// A path that is already listed keeps its place.
    void addSearchPath(std::string_view path, bool front = false);
    void removeSearchPath(std::string_view path);
    /// As full paths, without the content folder.
    std::vector<std::string> getSearchPaths() const;

    /// Empty when no search path has the file. An absolute name passes unchanged.
    std::string fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const;
    static bool isAbsolutePath(std::string_view path) { return path.starts_with('/'); }

    /// The file's bytes; nothing when it is missing or unreadable.
    std::optional<std::string> readFile(std::string_view name) const;
    /// The file's bytes; empty when it is missing or unreadable.
    std::string getStringFromFile(std::string_view name) const { return readFile(name).value_or(std::string()); }

    /// Found files are remembered while they exist. Whoever puts a file in front of a found one other than through
    /// `writeFileSafely` drops its entry, by name or by full path.
    void removeCachedEntry(std::string_view path);
    void purgeCachedEntries();

private:
    std::string resolveSearchPath(std::string_view path) const;
    std::string search(std::string_view name) const;

    mutable std::mutex mutex;
    std::string resourceRoot;
    std::string writablePath;
    std::vector<std::string> searchPaths;
    mutable std::map<std::string, std::string, std::less<>> foundPaths;
};
