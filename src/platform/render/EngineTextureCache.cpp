/*
 * Maps file names to textures by full path, using two tables: `textures` holds a reference to each
 * entry, while `released` only points at textures that something else keeps alive. A request looks
 * in `textures`, then takes a released texture back, and opens the file last; the pixels follow
 * later through a PendingImage. As `released` owns nothing, a dying texture has to leave it
 * through `forgetReleasedTexture`. Textures given up during a frame are noted, then judged
 * together in `dropUnshownGivenUp`.
 */
#include "platform/render/EngineTextureCache.h"

#include "platform/files/EngineFileUtils.h"
#include "platform/files/FileAccess.h"
#include "platform/render/backend/ImageCodecs.h"

namespace {

/// The largest picture decoded on demand: a button of 480 x 96 takes about a millisecond.
constexpr size_t kLargestOnDemandPixels = 512 * 128;

}  // namespace

EngineTextureCache& EngineTextureCache::get() {
    // Never destroyed: by the time statics are, the GL context is gone.
    static auto* const instance = new EngineTextureCache;
    return *instance;
}

EngineTexture* EngineTextureCache::addImage(const std::string& fileName, Keeping keeping) {
    EngineTexture* texture = addImageIfPresent(fileName, keeping);
    if (!texture && !fileName.empty() && missingImageHandler) missingImageHandler(fileName);
    return texture;
}

EngineTexture* EngineTextureCache::addImageIfPresent(const std::string& fileName, Keeping keeping) {
    const std::string path = EngineFileUtils::get().fullPathForFilename(fileName);
    if (const auto found = textures.find(path); found != textures.end()) return found->second;
    if (auto drawn = released.extract(path)) return textures[path] = drawn.mapped();

    // Sprites need only the size now; the pixels are wanted when the texture is first drawn.
    std::optional<PendingImage::Opened> file =
        PendingImage::open(path, premultiplyOnLoad, keeping != Keeping::Exact, keeping == Keeping::MayCompressIfOpaque);
    // A failure leaves no entry, so the next request tries the file again.
    if (!file) return nullptr;
    return textures[path] = EngineTexture::createDecoding(file->width, file->height, std::move(file->pixels),
                                                          premultiplyOnLoad, path, file->asBlocks);
}

EngineTexture* EngineTextureCache::addImageOnDemand(const std::string& fileName) {
    const std::string path = EngineFileUtils::get().fullPathForFilename(fileName);
    if (const auto found = textures.find(path); found != textures.end()) return found->second;
    if (released.contains(path)) return addImage(fileName);

    std::optional<std::string> encoded = readWholeFile(path);
    const auto size =
        encoded ? measureImage({reinterpret_cast<const uint8_t*>(encoded->data()), encoded->size()}) : std::nullopt;
    // A missing or unmeasurable file goes this way too, so that the missing-image handler hears of
    // it. The limit is 65,536 pixels: 480 x 96 is 46,080 and stays on demand, 256 x 256 just fits,
    // 512 x 256 is decoded ahead. The sides are widened first, as the product of two ints could
    // overflow.
    if (!size || size_t(size->first) * size_t(size->second) > kLargestOnDemandPixels) return addImage(fileName);

    // Nobody hands it to a worker: whoever first waits for its pixels decodes them.
    auto pixels = std::make_shared<PendingImage>(std::move(*encoded), premultiplyOnLoad);
    return textures[path] =
               EngineTexture::createDecoding(size->first, size->second, std::move(pixels), premultiplyOnLoad, path);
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
    const std::string path = EngineFileUtils::get().fullPathForFilename(fileName);
    const bool wasReleased = released.erase(path) > 0;
    if (textures.erase(path) > 0 || wasReleased) return;

    // The file may be deleted already. Its picture must not come back when a new one is written in its place.
    const std::string tail = '/' + fileName;
    const auto isGone = [&](const auto& entry) { return entry.first.ends_with(tail) && !isRegularFile(entry.first); };
    std::erase_if(textures, isGone);
    std::erase_if(released, isGone);
}

void EngineTextureCache::releaseTextureForKey(const std::string& fileName) {
    auto entry = textures.extract(EngineFileUtils::get().fullPathForFilename(fileName));
    // `entry` still holds the cache's reference here, so a count of 1 means that nobody else has
    // the texture, and it goes when this returns.
    if (entry && entry.mapped()->getReferenceCount() > 1) released[entry.key()] = entry.mapped();
}

void EngineTextureCache::forgetReleasedTexture(const EngineTexture& texture) {
    // The pointer is compared as well as the path: an older texture of a replaced file may die
    // after a newer one was released under the same path, and must not take that entry along.
    if (const auto found = released.find(texture.getPath()); found != released.end() && found->second == &texture)
        released.erase(found);
}

void EngineTextureCache::removeUnusedTextures() {
    std::erase_if(textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void EngineTextureCache::noteGivenUp(const EngineTexture& texture) {
    if (!texture.getPath().empty() && !texture.hasBeenDrawn()) givenUp.emplace_back(texture.getPath(), &texture);
}

void EngineTextureCache::dropUnshownGivenUp() {
    for (const auto& [path, texture] : std::exchange(givenUp, {})) {
        const auto found = textures.find(path);
        // The noted pointer may dangle by now, so it is only compared until the table proves that
        // the texture lives. One noted twice is skipped the second time if the first erased its
        // entry.
        if (found == textures.end() || found->second.get() != texture) continue;
        if (texture->getReferenceCount() == 1 && !texture->hasBeenDrawn()) textures.erase(found);
    }
}

void EngineTextureCache::removeAllTextures() {
    textures.clear();
    // Textures held elsewhere stay valid but are no longer found, so asking for their files loads
    // second copies.
    released.clear();
    givenUp.clear();
    whiteTexture.reset();
}
