#pragma once

#include <string>
#include <string_view>

/// A fresh folder that is removed, with all it holds, when this object goes; or a given one, which stays.
class TemporaryFolder {
public:
    /// An empty path asks for a fresh folder. A given one is made if need be.
    explicit TemporaryFolder(std::string keptFolder = {});
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// The absolute path of `name` in this folder; without a name, that of the folder, ending with "/".
    std::string path(std::string_view name = {}) const;
    /// Writes a file, making its folders, and gives its absolute path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// The bytes of a file; empty when it is missing.
    std::string read(std::string_view name) const;
    bool holds(std::string_view name) const;

private:
    std::string root;
    bool isKept;
};
