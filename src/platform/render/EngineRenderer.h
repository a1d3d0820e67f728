#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/DrawTypes.h"

class DrawPass;
class GlRasteriser;

/// Collects what nodes draw during a visit into as few batches as it can, and hands them to OpenGL ES 2 afterwards.
/// Queued drawing is a copy that keeps its textures alive, so a node may change or die right after its `draw`.
/// The director owns it. GL thread only; GL is not touched before a frame or a target is drawn.
class EngineRenderer {
public:
    struct FrameStats {
        int drawCalls = 0;  ///< Batches queued, whether or not they were rasterised.
        int triangles = 0;
    };

    EngineRenderer();
    ~EngineRenderer();
    EngineRenderer(const EngineRenderer&) = delete;
    EngineRenderer& operator=(const EngineRenderer&) = delete;

    /// Maps the world rectangle from (0, 0) to `points` onto `viewport` of the window's framebuffer.
    void setScreen(const EngineSize& points, const EnginePixelRect& viewport);

    /// How finely the surface that is being queued for resolves the world; 1 in a render target.
    float getPixelsPerPoint() const;

    /// While off, `finishFrame` drops the screen's drawing. Render targets are still drawn.
    void setRasterisingScreen(bool enabled) { rasterisingScreen = enabled; }

    /// Draws the render targets that have been ended, at once.
    void render();

    /// Draws the waiting render targets, then the screen over black, and starts an empty frame.
    void finishFrame();
    /// Makes what rasterising the screen needs, its shader programs above all, before the frame's nodes are visited:
    /// the first frame of a launch waits there for its picture's decoding on a worker, and compiles them meanwhile.
    void prepareToDraw();

    /// Between frames: spends what is left of a small share of the frame that began at `frameStart` on uploading
    /// textures before they are first drawn. Nothing while GL has not been used.
    void uploadAhead(std::chrono::steady_clock::time_point frameStart);

    /// Deletes what the renderer itself keeps in GL, as a game ends, so that the context may end with it. The next
    /// pass that is rasterised makes them again in whichever context is current then.
    void releaseGlObjects();

    const FrameStats& getLastFrameStats() const { return lastFrameStats; }

    /// Render targets have been ended and are not drawn yet.
    bool hasWaitingTargets() const { return !endedPasses.empty(); }

    /// Geometry is in world space. A lower `globalZ` is drawn first, equal ones in the order of the calls; the order
    /// holds within one render target or stencil clip.
    void drawQuad(const EngineMaterial& material, const EngineQuad& quad, int globalZ = 0);
    void drawTriangles(const EngineMaterial& material, std::span<const EngineVertex> vertices,
                       std::span<const uint16_t> indices, int globalZ = 0);

    /// The same for geometry in a node's own space, which `world` carries into world space.
    void drawQuads(const EngineMaterial& material, std::span<const EngineQuad> quads, const EngineTransform& world,
                   int globalZ = 0);
    void drawTriangles(const EngineMaterial& material, std::span<const EngineVertex> vertices,
                       std::span<const uint16_t> indices, const EngineTransform& world, int globalZ = 0);

    /// What is queued from now on lies over all that came before, whatever the global z of either.
    void beginStratum();

    /// Limits what is queued until the matching pop to a rectangle in world points. Nested rectangles intersect.
    void pushScissor(const EngineRect& worldRect);
    void popScissor();

    /// A stencil clip is queued as: `beginStencil`, the shape, `beginStencilContent`, the content, `endStencil`.
    /// Texels of the shape whose alpha is not above the threshold are left out; a threshold of 1 keeps them all.
    void beginStencil(float alphaThreshold, bool inverted, int globalZ = 0);
    void beginStencilContent();
    void endStencil();

    /// Sends what is queued until the matching end into a texture from `EngineTexture::createRenderTarget`, one point
    /// to a pixel and free of the clips around it. It is drawn by the next `render` or `finishFrame`.
    void beginTarget(EngineTexture& target, std::optional<EngineColor4F> clearColor);
    void endTarget();

    /// Reads a rectangle of a render target, in bottom-up rows of RGBA bytes, after drawing what waits for it.
    void readTarget(EngineTexture& target, const EnginePixelRect& area, std::span<uint8_t> rgba);

private:
    DrawPass& currentPass() { return *openPasses.back(); }
    void finishPass(DrawPass& pass, bool rasterise);
    /// Draws so many of the ended targets, the first ended first.
    void renderFirst(size_t count);

    std::vector<std::unique_ptr<DrawPass>> openPasses;  ///< The screen's, then those of the begun targets.
    std::vector<std::unique_ptr<DrawPass>> endedPasses;
    std::vector<std::unique_ptr<DrawPass>> sparePasses;
    std::unique_ptr<GlRasteriser> rasteriser;
    FrameStats frameStats;
    FrameStats lastFrameStats;
    bool rasterisingScreen = true;
};
