/*
 * Turns entries of the downloads list into files and works out their addresses. The prefix is
 * shared by all files, so updatePrefix has to run before getUrl gives a usable address.
 */
#include "backend/downloads/DownloadItem.h"

#include "core/app/AppSettings.h"
#include "core/device/IosFunctions.h"
#include "core/identity/OrbDataManager.h"
#include "platform/base/ValueAccessors.h"

// A name "cover.png" with digest "ab12" gives the prefix and "ab12.png". One final dot is ignored,
// and a name without a dot serves whole as the extension, since npos + 1 is 0.
std::string DownloadFileDataOrb::getUrl() const {
    std::string_view extension = name;
    if (extension.ends_with('.')) extension.remove_suffix(1);
    extension.remove_prefix(extension.rfind('.') + 1);
    return urlPrefix + md5 + '.' + std::string(extension);
}

void DownloadFileDataOrb::updatePrefix() {
    const std::string& workerVersion = OrbDataManager::workerVersion;
    const std::string version = workerVersion.empty() ? IosFunctions::getBundleVersion() : workerVersion;
    urlPrefix = AppSettings::get().contentAddress + "/mq/" + version + '/';
}

DownloadItemDataOrb::DownloadItemDataOrb(int id, const std::string& variantId, const EngineValue& value) : id(id) {
    const EngineValueVector& entries =
        value.isMap() ? valueVectorForKey(valueMapForKey(value.asValueMap(), "v"), variantId) : value.asValueVector();
    for (const EngineValue& entry : entries) {
        DownloadFileDataOrb file{stringForKey(entry.asValueMap(), "f"), stringForKey(entry.asValueMap(), "h")};
        if (!file.name.empty()) files.push_back(std::move(file));
    }
}
