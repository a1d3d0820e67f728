#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

/// The files that the server hands out: design data by name, and content by digest. A name from a request is only
/// ever looked up in tables made from the folders, and never becomes a path. One thread at a time.
class ContentHost {
public:
    /// What the server says of one design-data file.
    struct DesignData {
        std::string hash;
        /// Its address, after the host's.
        std::string target;
    };

    ContentHost(std::string shippedFolder, const std::string& unshippedFolder);

    /// `name` is a kind of record, "parameters" or "downloads".
    std::optional<DesignData> findDesignData(const std::string& name) const;
    /// What a GET of `target` gives.
    std::optional<std::string> getFile(const std::string& target);

    /// Serves this text in the place of the shipped design-data file, as after an update.
    void publishDesignData(const std::string& name, std::string json);

private:
    std::optional<std::string> readDesignData(const std::string& name) const;
    std::optional<std::string> readContent(const std::string& digestName);
    void digestShippedFiles(const std::string& extension);

    const std::string shippedFolder;
    std::map<std::string, std::string> designDataPaths;
    std::map<std::string, std::string> publishedDesignData;
    /// By "<md5>.<extension>". Shipped files join only when one of their extension is asked for, which is rare.
    std::map<std::string, std::string> contentPaths;
    std::set<std::string> digestedExtensions;
};
