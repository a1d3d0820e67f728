#pragma once

#include <string>
#include <vector>

#include "platform/base/EngineValue.h"

/// One file of the downloads list. It is stored and found under its name, and addressed by its digest. A value.
struct DownloadFileDataOrb {
    std::string name;
    std::string md5;

    /// These three belong to the GL thread.
    std::string getUrl() const;
    /// Takes the version folder anew from the server's worker version, or else the app's.
    static void updatePrefix();
    static inline std::string urlPrefix;
};

/// The files that make up one download item, in one language variant. A value.
struct DownloadItemDataOrb {
    /// `value` is a list of files, or holds one list for each variant under "v". What is not valid is left out.
    DownloadItemDataOrb(int id, const std::string& variantId, const EngineValue& value);

    int id;
    std::vector<DownloadFileDataOrb> files;
};
