#pragma once

#include <string>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/render/EngineTextureCache.h"

class EngineNode;
class EngineSprite;

/// The large pictures of a screen that stays loaded while nobody sees it, such as the main menu under a chapter or the
/// loading screen under the game: they give up their textures while it is hidden, and load their files again before
/// it shows. GL thread only.
class HiddenPictures {
public:
    /// Sprites under `root` that show the whole of a file of at least this many pixels.
    static constexpr int kLargePicturePixels = 1024 * 1024;

    HiddenPictures() = default;
    HiddenPictures(const HiddenPictures&) = delete;
    HiddenPictures& operator=(const HiddenPictures&) = delete;

    void release(EngineNode& root);
    void restore();

private:
    struct Released {
        AutoManagedPtr<EngineSprite> sprite;
        std::string path;
        EngineTextureCache::Keeping keeping;
    };
    std::vector<Released> released;
};
