#pragma once

#include <memory>
#include <string>

#include "platform/render/EngineImage.h"
#include "platform/render/EngineSprite.h"

class GlFence;

/// An off-screen RGBA picture with a stencil buffer. Nodes visited between `beginWithClear` and `end` go into it, at
/// the renderer's next `render` or with the next frame. Its rows run bottom-up, so a sprite of its texture needs
/// `setFlippedY(true)`. GL thread only.
class EngineRenderTexture : public EngineNode {
public:
    /// Null for a size that no texture can have.
    static EngineRenderTexture* create(int width, int height);

    EngineRenderTexture();
    ~EngineRenderTexture() override;

    using EngineNode::init;
    bool init(int width, int height);

    /// Draws over what the texture already holds.
    void begin();
    void beginWithClear(const EngineColor4F& clearColor);
    void end();

    /// Ends, and has the drawing carried out at once.
    void endAndRender();

    EngineTexture* getTexture() const { return texture.get(); }

    /// The child that shows the texture upright, centred on this node's origin. Null once it is detached.
    EngineSprite* getSprite() const { return sprite.get(); }

    /// Hands that sprite out, autoreleased and without a parent. It keeps the texture alive.
    EngineSprite* detachSprite();

    /// The premultiplied pixel as it is stored, `y` from the bottom; all zero outside the texture.
    EngineColor4B readPixel(int x, int y) const;

    /// The picture as an image file holds it: top row first, with straight alpha.
    EngineImage readImage() const;
    bool saveToFile(const std::string& path) const;

    /// The pixels as GL keeps them, bottom row first and premultiplied, for `asFileImage` to turn on another thread
    /// into what `readImage` gives.
    EngineImage readStoredImage() const;
    /// The same into an image of the texture's size, such as one whose memory another thread has touched; false for
    /// another size.
    bool readStoredImage(EngineImage& into) const;
    /// Only `rowCount` rows from `firstRow` up, into the same rows of `into`, so that a large picture can be read over
    /// several frames; the count is cut at the top. False for another size or a row outside the texture.
    bool readStoredRows(EngineImage& into, int firstRow, int rowCount) const;
    static EngineImage asFileImage(EngineImage stored);

    /// Has GL carry out the drawing that waits, and marks that moment, so that `isDrawingDone` can tell later
    /// whether a read would still wait for GL to finish what came before. A read waits for all of that.
    void markDrawing();
    /// Never waits. True when nothing was marked, and where GL cannot tell.
    bool isDrawingDone();

private:
    AutoManagedPtr<EngineTexture> texture;
    AutoManagedPtr<EngineSprite> sprite;
    std::unique_ptr<GlFence> drawing;
};
