#include "ui/nodes/HiddenPictures.h"

#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTexture.h"
#include "platform/render/EngineTextureCache.h"

namespace {

bool showsALargeFile(const EngineSprite& sprite) {
    const EngineTexture* texture = sprite.getTexture();
    if (!texture || texture->getPath().empty()) return false;
    const bool isLarge = texture->getPixelsWide() * texture->getPixelsHigh() >= HiddenPictures::kLargePicturePixels;
    return isLarge && sprite.getTextureRect() == EngineRect({}, texture->getContentSize());
}

template <class Visit>
void forEachSprite(EngineNode& node, const Visit& visit) {
    if (auto* sprite = dynamic_cast<EngineSprite*>(&node)) visit(*sprite);
    for (const auto& child : node.getChildren()) forEachSprite(*child, visit);
}

}  // namespace

// The cache gives up its own reference too; a texture that another screen still draws stays with it.
void HiddenPictures::release(EngineNode& root) {
    forEachSprite(root, [this](EngineSprite& sprite) {
        if (!showsALargeFile(sprite)) return;
        std::string path = sprite.getTexture()->getPath();
        // Kept again as it was: a picture kept compressed is compressed again.
        const auto keeping = sprite.getTexture()->isBlocks() ? EngineTextureCache::Keeping::MayCompress
                                                             : EngineTextureCache::Keeping::Exact;
        sprite.setTexture(static_cast<EngineTexture*>(nullptr));
        EngineTextureCache::get().releaseTextureForKey(path);
        released.push_back({&sprite, std::move(path), keeping});
    });
}

// A sprite that left its screen meanwhile is not drawn again, and need not load anything.
void HiddenPictures::restore() {
    for (const auto& [sprite, path, keeping] : std::exchange(released, {})) {
        if (sprite->getParent()) sprite->setTexture(path, keeping);
    }
}
