#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/render/EngineTexture.h"

/// Loads each image file once and keeps its texture by full path. Dropping a texture only gives up the cache's own
/// reference: whoever still holds it keeps a valid texture. GL thread only.
class EngineTextureCache {
public:
    using MissingImageHandler = std::function<void(const std::string& fileName)>;

    /// Whether a large picture may be kept compressed, in a quarter or an eighth of its memory, where GL keeps it so:
    /// for art whose slight shifts of colour nobody sees, such as a character's or a place's, never for a picture with
    /// text. `MayCompressIfOpaque` is for the interface's large pictures, its backdrops and covers: only one whose
    /// every pixel is opaque is compressed, in the format of an eighth, which keeps their gradients and lines; one with
    /// alpha stays pixels, as the format with alpha would soften its crisp outline. A file is kept as it was first
    /// asked for.
    enum class Keeping { Exact, MayCompress, MayCompressIfOpaque };

    static EngineTextureCache& get();

    /// Null for a missing file, or one cut short or with a damaged header, which the missing-image handler is told
    /// of. The pixels are decoded on a worker; a picture damaged further in shows as nothing.
    EngineTexture* addImage(const std::string& fileName, Keeping keeping = Keeping::Exact);

    /// The same for a file that need not exist, such as a language variant: nobody is told.
    EngineTexture* addImageIfPresent(const std::string& fileName, Keeping keeping = Keeping::Exact);

    /// The same for a small picture that may never be drawn, such as a button's pressed or disabled look: only its
    /// size is known at once, and its pixels are decoded when it is first drawn, which a picture of this size can
    /// afford within a frame. A larger picture is decoded ahead as by `addImage`.
    EngineTexture* addImageOnDemand(const std::string& fileName);

    /// An image that a sprite sheet or particle file names: looked for beside that file first.
    EngineTexture* addImageNamedBy(const std::string& fileName, const std::string& namingFile);

    /// The cached texture of a file name or full path, without loading it.
    EngineTexture* getTextureForKey(const std::string& fileName) const;

    /// What an untextured sprite shows.
    EngineTexture* getWhiteTexture();

    /// For a file that is replaced or deleted: its present picture never comes back.
    void removeTextureForKey(const std::string& fileName);
    /// For a file that is no longer wanted, such as a page of an atlas that nobody uses. While something still draws
    /// its texture, asking for the file again finds that texture rather than decoding a second copy beside it, as
    /// when a figure that is leaving and one that arrives wear the same clothes.
    void releaseTextureForKey(const std::string& fileName);
    /// For a texture that is being destroyed.
    void forgetReleasedTexture(const EngineTexture& texture);
    void removeUnusedTextures();
    /// For a texture that a sprite gives up. A picture that nobody holds at the end of the frame and that was never
    /// drawn leaves the cache then, before it takes memory for drawing: a screen that replaces the picture that its
    /// layout names, such as a chapter's cover over the usual backdrop, keeps nothing of the one it never showed.
    void noteGivenUp(const EngineTexture& texture);
    /// At the end of a frame, once the autorelease pool has let go of what it held.
    void dropUnshownGivenUp();
    void removeAllTextures();

    /// Whether images loaded from now on get their colours multiplied by their alpha. On at the start.
    void setPremultiplyOnLoad(bool enabled) { premultiplyOnLoad = enabled; }
    bool isPremultiplyOnLoad() const { return premultiplyOnLoad; }

    void setMissingImageHandler(MissingImageHandler handler) { missingImageHandler = std::move(handler); }

private:
    std::unordered_map<std::string, AutoManagedPtr<EngineTexture>> textures;
    /// Released while they were still drawn, by full path. Not owned: each one leaves when it is destroyed.
    std::unordered_map<std::string, EngineTexture*> released;
    /// Given up during this frame and never drawn, by full path. Not owned: checked against `textures`.
    std::vector<std::pair<std::string, const EngineTexture*>> givenUp;
    AutoManagedPtr<EngineTexture> whiteTexture;
    MissingImageHandler missingImageHandler;
    bool premultiplyOnLoad = true;
};
