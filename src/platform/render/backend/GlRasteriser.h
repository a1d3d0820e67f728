#pragma once

#include <optional>
#include <span>

#include "platform/render/backend/DrawPass.h"

/// Carries out finished passes with OpenGL ES 2, changing GL's state only where one batch differs from the last.
/// It needs a current context for its whole life. GL thread only.
class GlRasteriser {
public:
    GlRasteriser();
    ~GlRasteriser();
    GlRasteriser(const GlRasteriser&) = delete;
    GlRasteriser& operator=(const GlRasteriser&) = delete;

    void draw(const DrawPass& pass);
    static void read(EngineTexture& target, const EnginePixelRect& area, std::span<uint8_t> rgba);

private:
    /// Each depth of nested clips owns one stencil bit. A pixel is drawn when its bits in `mask` equal `expected`.
    struct StencilTest {
        unsigned mask = 0;
        unsigned expected = 0;
    };

    /// What GL is known to be set to; empty where it is not known.
    struct KnownState {
        std::optional<EngineShaderProgram*> program;
        std::optional<EngineTexture*> texture;
        std::optional<EngineBlendFunc> blend;
        std::optional<EnginePixelRect> scissor;
        std::optional<size_t> baseVertex;
    };

    static void clear(const DrawPass& pass);
    void uploadGeometry(const DrawPass& pass) const;

    void drawList(const DrawPass& pass, size_t list, StencilTest test);
    void drawBatch(const DrawPass& pass, const DrawPass::Command& batch);
    void drawClip(const DrawPass& pass, const DrawPass::Clip& clip, StencilTest outer);
    void stampShape(const DrawPass& pass, size_t list, float alphaThreshold);
    void drawElements(const DrawPass::Command& batch);

    void useProgram(const DrawPass& pass, EngineShaderProgram& program);
    void useTexture(EngineTexture& texture);
    void useBlend(const EngineBlendFunc& blend);
    static void useStencilTest(StencilTest test);

    AutoManagedPtr<EngineShaderProgram> colorProgram;
    AutoManagedPtr<EngineShaderProgram> textureProgram;
    AutoManagedPtr<EngineShaderProgram> coverageProgram;
    AutoManagedPtr<EngineShaderProgramState> alphaTest;
    AutoManagedPtr<EngineTexture> whiteTexture;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    KnownState known;
};
