#pragma once

#include <map>
#include <optional>
#include <string>

/// One upload. The server never looks inside the payload.
struct StoredSave {
    std::string payload;
    std::string hash;
    /// When the game saved.
    double timestamp = 0;
    /// When the request was made, which puts uploads in order however they arrive.
    double requestTime = 0;

    /// The clock has been set back since the upload, so its times cannot be compared with later ones.
    bool liesInTheFuture() const;
};

/// One user's save and chapter saves on disk, a file each. One thread at a time.
class SaveStore {
public:
    /// Nothing for an id that holds more than small letters, digits and hyphens, so no id can lead out of `root`.
    static std::optional<SaveStore> open(const std::string& root, const std::string& udid);

    // An upload that is older than the stored one is dropped, unless that lies in the future. The changes say whether
    // the disk did its part.

    std::optional<StoredSave> getSave() const;
    bool putSave(const StoredSave& save) const;
    bool removeSave() const;

    std::optional<StoredSave> getChapter(int conversationId) const;
    std::map<int, StoredSave> getChapters() const;
    bool putChapter(int conversationId, const StoredSave& save) const;
    bool removeChapter(int conversationId) const;

private:
    explicit SaveStore(std::string folder) : folder(std::move(folder)) {}
    std::string chapterPath(int conversationId) const;

    std::string folder;
};
