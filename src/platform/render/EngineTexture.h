#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/EngineRef.h"
#include "platform/render/DrawTypes.h"
#include "platform/render/EngineImage.h"
#include "platform/render/PendingImage.h"

/// Filters and wrap modes, as GL's integers.
struct EngineTexParams {
    static constexpr int kNearest = 0x2600;
    static constexpr int kLinear = 0x2601;
    static constexpr int kRepeat = 0x2901;
    static constexpr int kClampToEdge = 0x812F;
    static constexpr int kMirroredRepeat = 0x8370;

    int minFilter = kLinear;
    int magFilter = kLinear;
    int wrapS = kClampToEdge;
    int wrapT = kClampToEdge;

    bool operator==(const EngineTexParams&) const = default;
};

/// An image that can be drawn; one pixel measures one point. Its pixels wait in main memory until the renderer
/// uploads them, a slice at a time between frames once they are decoded, or at the latest when the texture is first
/// drawn; so making and measuring textures needs no GL context, and a texture made a few frames before it shows
/// costs its first frame little. A large picture of the stage may come as blocks of GL's compressed formats, which GL
/// keeps as they are, in a quarter or an eighth of the memory. GL thread only.
class EngineTexture : public EngineRef {
public:
    /// `premultiplied` says what the image's pixels already are.
    static EngineTexture* createWithImage(EngineImage image, bool premultiplied, std::string path = {});

    /// A texture of a known size whose pixels a worker is still decoding. A picture that proves damaged shows as
    /// transparent. `asBlocks` says that the pixels were asked for as blocks, which they are unless the GL thread
    /// had to decode them itself.
    static EngineTexture* createDecoding(int width, int height, std::shared_ptr<PendingImage> pixels,
                                         bool premultiplied, std::string path, bool asBlocks = false);

    /// A transparent texture of one channel, such as glyphs', to be filled by `updateCoverage`. It keeps a quarter of
    /// the memory of colours, and draws as premultiplied white for the vertices to tint.
    static EngineTexture* createCoverage(int width, int height);

    /// A texture to draw into. Its rows run bottom-up.
    static EngineTexture* createRenderTarget(int width, int height);

    /// One opaque white pixel, which the renderer draws without sampling.
    static EngineTexture* createPlainWhite();

    ~EngineTexture() override;

    /// Replaces an area (y from the top) by tightly packed RGBA rows. An area that does not fit, a coverage texture,
    /// or one kept as blocks, is ignored: what changes its pixels makes its texture from an image.
    void updatePixels(const EnginePixelRect& area, std::span<const uint8_t> rgba);

    /// Replaces an area (y from the top) of a coverage texture by tightly packed rows of one byte a pixel. An area
    /// that does not fit, or a texture of colours, is ignored.
    void updateCoverage(const EnginePixelRect& area, std::span<const uint8_t> coverage);

    /// The full path of the file it came from, or empty.
    const std::string& getPath() const { return path; }
    int getPixelsWide() const { return width; }
    int getPixelsHigh() const { return height; }
    EngineSize getContentSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    bool hasPremultipliedAlpha() const { return premultiplied; }
    /// Waits for pixels that are being decoded.
    bool isOpaque() {
        awaitPixels();
        return opaque;
    }
    bool isPlainWhite() const { return plainWhite; }
    /// Whether GL holds all its pixels, so that drawing it uploads nothing.
    bool isUploaded() const { return glTexture != 0 && !hasWaitingPixels() && !decodingPixels; }
    /// What its storage takes in GL, or will take once it is made: for one asked for as blocks and still decoding,
    /// the larger of the two formats.
    size_t getStorageBytes() const;
    /// Whether its pixels are kept as blocks, or will be once they are decoded.
    bool isBlocks() const { return blockFormat.has_value(); }
    /// Whether the renderer has drawn it, or drawn into it, at least once.
    bool hasBeenDrawn() const { return drawn; }
    /// Whether it holds one channel, made by `createCoverage`: the renderer draws it as white of that alpha.
    bool isCoverage() const { return coverage; }

    /// The blend function that lays this texture over what is behind it.
    EngineBlendFunc getNormalBlendFunc() const {
        return premultiplied ? EngineBlendFunc::premultiplied() : EngineBlendFunc::straightAlpha();
    }

    const EngineTexParams& getTexParameters() const { return parameters; }

    /// A value that GL does not know leaves that parameter as it was.
    void setTexParameters(const EngineTexParams& wanted);

    /// Blocks until pixels that a worker decodes are in main memory. Whoever draws the texture calls it.
    void awaitPixels();

    /// For the renderer: binds to the active texture unit, uploading whatever has changed.
    void bind();

    /// For the renderer: makes this texture the target of drawing. False when GL refuses it.
    bool bindAsTarget(bool withStencil);

    /// For the renderer, between frames: uploads slices of the textures whose pixels are ready, oldest first, until
    /// the deadline. A frame that began at `frameStart` and has had little to do also makes the storage of
    /// textures that are to show soon, which can't be sliced. Binds them, so the renderer no longer knows which texture
    /// is bound.
    static void uploadAhead(std::chrono::steady_clock::time_point frameStart,
                            std::chrono::steady_clock::time_point deadline);
    /// Makes the storage of textures that are to show soon and whose pixels are ready, with all their pixels, oldest
    /// first, as far as the frame that began at `frameStart` has time for them. How many it made.
    static int makeStorageAhead(std::chrono::steady_clock::time_point frameStart);

    /// Says that the texture is about to be drawn, so that a quiet frame makes its storage before then.
    void showSoon();
    /// One slice of that; false when none is ready or fits before the deadline.
    static bool uploadNextSlice(std::chrono::steady_clock::time_point deadline);

private:
    EngineTexture(int width, int height);

    /// Waits for the pixels to upload: a texture that is made to be drawn soon.
    void queueUpload();
    /// Uploads up to `rows` more rows of the waiting pixels, and lets go of them once all are in.
    void uploadRows(int rows);
    void upload();
    /// The same, learning what making storage costs.
    void uploadWhole();
    /// What making its storage would cost now: nothing once it has storage.
    std::chrono::steady_clock::duration storageCost() const;
    bool isReadyToUpload() const;
    static double& nanosecondsPerByte();
    /// Frames since a texture was last said to show soon.
    static int& framesSinceNews();
    static void learnStorageCost(size_t bytes, std::chrono::steady_clock::duration spent);
    /// Makes a coverage texture's storage from the coverage that waits.
    void uploadCoverage();
    void applyParameters();
    void createFramebuffer();
    void attachStencilBuffer();

    bool hasWaitingPixels() const { return waitingPixels || waitingBlocks; }
    /// The rows that one slice of uploading ahead takes: whole rows of blocks, for blocks.
    int rowsInASlice() const;
    /// Uploads the waiting blocks' rows from `first` to `last`, making the storage first if it is new.
    void uploadBlockRows(bool isNew, int first, int last);

    int width;
    int height;
    std::string path;
    std::optional<EngineImage> waitingPixels;
    std::optional<PendingImage::Blocks> waitingBlocks;
    /// Set from the start for a texture whose pixels were asked for as blocks, and then their format once they come.
    std::optional<BlockFormat> blockFormat;
    std::shared_ptr<PendingImage> decodingPixels;
    /// Counts the decoded waiting pixels against what may be decoded at once.
    std::shared_ptr<const void> decodedTurn;
    /// A coverage texture's pixels until it is first drawn, one byte each.
    std::vector<uint8_t> waitingCoverage;
    /// How many of the waiting pixels' rows, from the top, GL holds already.
    int uploadedRows = 0;
    EngineTexParams parameters;
    bool parametersChanged = true;
    bool premultiplied = true;
    bool opaque = false;
    bool plainWhite = false;
    bool comingSoon = false;
    bool coverage = false;
    bool drawn = false;
    unsigned glTexture = 0;
    unsigned glFramebuffer = 0;
    unsigned glStencilBuffer = 0;
};
