/*
 * Indexes two folders as it is constructed, then answers each request through those tables. Design
 * data is looked up by name, and published text wins over the shipped file for both the hash and
 * the body, so the two agree. Content is looked up by digest name; a miss makes the shipped files
 * of that extension be hashed once, and then the table is asked again. Files are read from the
 * disk at each request, not kept in memory.
 */
#include "server/ContentHost.h"

#include <filesystem>

#include "core/app/AppSettings.h"
#include "core/crypto/Digests.h"
#include "core/json/JsonConverter.h"
#include "platform/files/FileAccess.h"

namespace fs = std::filesystem;
using veskutils::encryption::md5;

namespace {

constexpr const char* kDesignDataPrefix = "/data/";
constexpr const char* kContentPrefix = "/mq/";
constexpr const char* kJsonExtension = ".json";

std::string digestOfDesignData(const std::string& name, const std::string& json) {
    // These two are parsed and written out again before hashing, so a change of spacing alone
    // keeps the digest. Other names are hashed byte for byte.
    const bool ignoresLayout = name == "parameters" || name == "downloads";
    return md5(ignoresLayout ? JsonConverter::strFromValueMap(JsonConverter::valueMapFrom(json.c_str()), true) : json);
}

std::optional<std::string> readListed(const std::map<std::string, std::string>& paths, const std::string& name) {
    const auto listed = paths.find(name);
    return listed == paths.end() ? std::nullopt : readWholeFile(listed->second);
}

}  // namespace

ContentHost::ContentHost(std::string shipped, const std::string& unshippedFolder) : shippedFolder(std::move(shipped)) {
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and its table stays empty.
    std::error_code noFolder;
    for (const fs::path& file : fs::directory_iterator(shippedFolder, noFolder)) {
        // The settings hold the game's keys.
        if (file.extension() != kJsonExtension || file.filename() == AppSettings::kFileName) continue;
        designDataPaths[file.stem()] = file;
    }
    // These files are expected to carry their digest as their name already; nothing is hashed
    // here.
    for (const fs::path& file : fs::directory_iterator(unshippedFolder, noFolder)) contentPaths[file.filename()] = file;
}

std::optional<ContentHost::DesignData> ContentHost::findDesignData(const std::string& name) const {
    const auto json = readDesignData(name);
    if (!json) return std::nullopt;
    // For "parameters" the target is "/data/parameters.json", which getFile() turns back into the
    // same name.
    return DesignData{digestOfDesignData(name, *json), kDesignDataPrefix + name + kJsonExtension};
}

std::optional<std::string> ContentHost::getFile(const std::string& target) {
    const fs::path asked(target);
    if (target.starts_with(kDesignDataPrefix) && target.ends_with(kJsonExtension)) return readDesignData(asked.stem());
    // Content is named by its digest, so every version folder holds all of it.
    if (target.starts_with(kContentPrefix)) return readContent(asked.filename());
    return std::nullopt;
}

void ContentHost::publishDesignData(const std::string& name, std::string json) {
    publishedDesignData[name] = std::move(json);
}

std::optional<std::string> ContentHost::readDesignData(const std::string& name) const {
    const auto published = publishedDesignData.find(name);
    return published != publishedDesignData.end() ? published->second : readListed(designDataPaths, name);
}

std::optional<std::string> ContentHost::readContent(const std::string& digestName) {
    // The extension keeps its dot, as in ".png", which is how digestShippedFiles() compares it and
    // builds its keys.
    if (!contentPaths.contains(digestName)) digestShippedFiles(fs::path(digestName).extension());
    return readListed(contentPaths, digestName);
}

void ContentHost::digestShippedFiles(const std::string& extension) {
    // The extension is noted before the walk, so a digest that is still unknown afterwards costs
    // only a lookup the next time. Files added to the folder after the walk are not found.
    if (!digestedExtensions.insert(extension).second) return;

    std::error_code error;
    // On an error, increment() turns the iterator into the end, so the walk stops quietly and
    // keeps the entries it has made.
    for (fs::recursive_directory_iterator file(shippedFolder, error), end; file != end; file.increment(error)) {
        if (file->path().extension() != extension || file->path().filename() == AppSettings::kFileName) continue;
        // Files with equal bytes and extension share one key. The last path wins, which changes
        // nothing in what is served.
        if (const auto bytes = readWholeFile(file->path())) contentPaths[md5(*bytes) + extension] = file->path();
    }
}
