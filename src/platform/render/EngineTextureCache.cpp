#include "platform/render/EngineTextureCache.h"

#include "platform/files/EngineFileUtils.h"
#include "platform/files/FileAccess.h"

EngineTextureCache& EngineTextureCache::get() {
    // Never destroyed: by the time statics are, the GL context is gone.
    static auto* const instance = new EngineTextureCache;
    return *instance;
}

EngineTexture* EngineTextureCache::addImage(const std::string& fileName) {
    EngineTexture* texture = addImageIfPresent(fileName);
    if (!texture && !fileName.empty() && missingImageHandler) missingImageHandler(fileName);
    return texture;
}

EngineTexture* EngineTextureCache::addImageIfPresent(const std::string& fileName) {
    const std::string path = EngineFileUtils::get().fullPathForFilename(fileName);
    if (const auto found = textures.find(path); found != textures.end()) return found->second;

    // Sprites need only the size now; the pixels are wanted when the texture is first drawn.
    std::optional<PendingImage::Opened> file = PendingImage::open(path, premultiplyOnLoad);
    if (!file) return nullptr;
    return textures[path] = EngineTexture::createDecoding(file->width, file->height, std::move(file->pixels),
                                                          premultiplyOnLoad, path);
}

EngineTexture* EngineTextureCache::addImageNamedBy(const std::string& fileName, const std::string& namingFile) {
    const std::string namingPath = EngineFileUtils::get().fullPathForFilename(namingFile);
    const std::string beside = std::string(directoryOf(namingPath)) + fileName;
    return addImage(isRegularFile(beside) ? beside : fileName);
}

EngineTexture* EngineTextureCache::getTextureForKey(const std::string& fileName) const {
    const auto found = textures.find(EngineFileUtils::get().fullPathForFilename(fileName));
    return found == textures.end() ? nullptr : found->second.get();
}

EngineTexture* EngineTextureCache::getWhiteTexture() {
    if (!whiteTexture) whiteTexture = EngineTexture::createPlainWhite();
    return whiteTexture;
}

void EngineTextureCache::removeTextureForKey(const std::string& fileName) {
    if (textures.erase(EngineFileUtils::get().fullPathForFilename(fileName)) > 0) return;

    // The file may be deleted already. Its picture must not come back when a new one is written in its place.
    const std::string tail = '/' + fileName;
    std::erase_if(textures,
                  [&](const auto& entry) { return entry.first.ends_with(tail) && !isRegularFile(entry.first); });
}

void EngineTextureCache::removeUnusedTextures() {
    std::erase_if(textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void EngineTextureCache::removeAllTextures() {
    textures.clear();
    whiteTexture.reset();
}
