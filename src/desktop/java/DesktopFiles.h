#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/FileAccess.h"

/// The Java side's file operations. As on a phone, only what lies inside the writable folder can be changed,
/// and the shipped content never can. Any thread.
class DesktopFiles {
public:
    DesktopFiles(const std::string& writableFolder, const std::string& contentFolder);

    /// Whether the path is the writable folder or lies in it, once links and ".." are followed.
    bool isWritable(const std::string& path) const;

    /// Makes the missing parents too. True when the folder exists afterwards.
    bool createDirectory(const std::string& path) const;
    /// False when there was nothing to remove.
    bool removeFileOrDirectory(const std::string& path) const;
    /// Removes sub-folders too, and keeps the folder itself.
    bool removeAllFilesInDirectory(const std::string& path) const;
    /// The copy appears whole or not at all. A relative source is a shipped file.
    bool copyItem(const std::string& from, const std::string& to) const;
    /// Writes a file whole or not at all, making its folders, and says why it could not.
    WriteOutcome store(const std::string& path, std::string_view bytes) const;
    /// The sorted bare names in a folder that is given relative to the content folder.
    std::vector<std::string> getAllFilesInDirectory(const std::string& folder) const;

private:
    std::string writableFolder;
    std::string contentFolder;
};
